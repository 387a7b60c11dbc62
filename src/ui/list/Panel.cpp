#include "ui/list/Panel.h"

namespace kesra {

void Panel::addChild(const rt::Ref<rt::Node>& child) { box()->addChild(child); }

void Panel::draw() {
  // Once it has scrolled, the box's own size is that of the view.
  rt::Rect content;
  for (const auto& child : box()->children()) content = content.united(child->matrix().apply(child->bounds()));
  setContentLength(along(content.size()));
  glideToBar();
}

void Panel::setIsAutoSc(bool apply) {
  if (apply && isOnStage()) glideToBar();
}

}  // namespace kesra

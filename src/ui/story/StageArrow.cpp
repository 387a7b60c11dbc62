#include "ui/story/StageArrow.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "runtime/display/Picture.h"
#include "ui/list/ListPanelItem.h"
#include "ui/story/GuidePress.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {
namespace {

/// The first shown button in a group, depth first, in the order its layout gives them.
rt::Ref<rt::Node> firstButtonIn(const rt::Container& group) {
  for (const auto& child : group.children()) {
    if (!child->visible()) continue;
    if (child.is<Button>()) return child;
    const auto inner = child.as<rt::Container>();
    if (const auto found = inner ? firstButtonIn(*inner) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

StageArrow::StageArrow(const rt::Ref<rt::Bitmap>& image)
    : image_(rt::make<rt::Picture>(image)), label_(rt::make<TextField>()) {
  label_->setSelectable(false);
  label_->setHeight(40);
  label_->setFilters({rt::GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 20}});
  // A press on the arrow is meant for the button that it points at.
  label_->setMouseEnabled(false);
  passPressesOn(*this, {this, &StageArrow::pointedAt});
  addChild(image_);
  addChild(label_);
}

void StageArrow::showOn(const rt::Ref<rt::Container>& control, bool mirrored) {
  const int HD = isFullHdScreen() ? 2 : 1;
  label_->setWidth(120 * HD);
  label_->setDefaultTextFormat({.size = 12 * HD, .color = 0xFFFFFF, .align = rt::TextAlign::Center});
  label_->setText("当前任务关卡");
  // Its sway begins again where it is put.
  cartoonIndex_ = 0;
  on(rt::EnterFrame, {this, &StageArrow::bob});
  setVisible(true);

  const bool inGraph = control->parent().is<Graph>();
  const bool onCell = !inGraph && control.is<ListPanelItem>();
  if (!inGraph && !onCell) return;
  // Beside a control in a Graph and on a list cell alike it lies level and points at the control: to the right from
  // its left, or mirrored to the left from its right, its label over its shaft.
  image_->setPosition(0, 0);
  image_->setScaleX(mirrored ? -1 : 1);
  label_->setPosition(mirrored ? (onCell ? -120 : -125) * HD : 5, (onCell ? 16 : 15) * HD);
  label_->setHeight(40);
  // A list cell takes the size of what it holds, which would push the cells after it aside by the arrow's width.
  const double width = control->width(), height = control->height();
  control->addChild(this);
  if (onCell) {
    control->setWidth(width);
    control->setHeight(height);
  }
}

double StageArrow::reach() const { return image_->width(); }

rt::Point StageArrow::tip() const {
  const rt::Rect drawn = image_->globalBounds();
  return {image_->scaleX() < 0 ? drawn.x : drawn.right(), drawn.y + drawn.height / 2};
}

rt::Ref<rt::Node> StageArrow::pointedAt() {
  const auto control = parent();
  if (!control) return nullptr;
  // On a list cell it marks the stage, whose card keeps its arrow's way clear of its buttons: the press fights it, by
  // the card's first button.
  if (control.is<ListPanelItem>()) return firstButtonIn(*control);
  // The way it points, from a little behind its tip on over the gap that it may leave before its control. A button
  // there is what it points at, before the control's own face.
  constexpr double kBehind = 8, kBeyond = 24, kStep = 2;
  const rt::Point from = tip();
  const double toward = image_->scaleX() < 0 ? -1.0 : 1.0;
  rt::Ref<rt::Node> first;
  for (double by = -kBehind; by <= kBeyond; by += kStep) {
    const auto found = pressedInside(*control, {from.x + by * toward, from.y}, *this);
    if (!found || found == control) continue;
    if (found.is<Button>()) return found;
    if (!first) first = found;
  }
  return first;
}

void StageArrow::bob() {
  // It sways sideways, 10 to the right and back.
  setX(x() + (cartoonIndex_ < 10 ? 1 : -1));
  cartoonIndex_ = (cartoonIndex_ + 1) % 20;
}

}  // namespace kesra

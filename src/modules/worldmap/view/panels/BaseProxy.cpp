/*
 * Shows, measures and releases a panel's widgets as one group, with a visibility flag kept apart
 * from the widgets' own.
 */
#include "modules/worldmap/view/panels/BaseProxy.h"

#include "runtime/display/Node.h"
#include "ui/utils/GCHelper.h"

namespace kesra::worldmap {

void BaseProxy::setVisible(bool visible) {
  visible_ = visible;
  for (const auto& widget : group_) widget->setVisible(visible);
}

std::optional<rt::Rect> BaseProxy::shownArea() const {
  if (!visible_) return std::nullopt;
  std::optional<rt::Rect> shown;
  for (const auto& widget : group_) {
    // A widget hidden on its own or off the stage adds nothing, so a shown panel can still yield
    // no area.
    if (!widget->visible() || !widget->stage()) continue;
    shown = shown ? shown->united(widget->globalBounds()) : widget->globalBounds();
  }
  return shown;
}

void BaseProxy::dispose() {
  GCHelper::getInstance()->dispose(group_);
  removeAllListeners();
}

}  // namespace kesra::worldmap

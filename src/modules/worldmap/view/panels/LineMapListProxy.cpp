/*
 * Ties one map row to its button on the sea chart: the button is moved to the row's cell, and its
 * clicks go to the owner's callback with this island as the argument.
 */
#include "modules/worldmap/view/panels/LineMapListProxy.h"

#include "data/model/vo/sheetvo/SceneSheets.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "world/scene/actor/NpcManage.h"

namespace kesra::worldmap {

LineMapListProxy::LineMapListProxy(rt::Ref<WorldMapVO> row, rt::Ref<rt::Node> button, Clicked clicked)
    : row_(std::move(row)), button_(std::move(button)), clicked_(std::move(clicked)) {}

void LineMapListProxy::onMade() {
  if (!button_) return;
  button_->setPosition(getPoint());
  button_->on(rt::Click, {this, [this] { clicked_(*this); }});
}

void LineMapListProxy::show() {
  if (button_) button_->setVisible(true);
}

void LineMapListProxy::hide() {
  if (button_) button_->setVisible(false);
}

// An island without a button still yields a rectangle at its point, so a ship can berth there.
rt::Rect LineMapListProxy::getRect() const {
  return button_ ? button_->getBounds(button_->parent()) : rt::Rect().translated(getPoint());
}

rt::Point LineMapListProxy::getPoint() const { return pointOfCell(row_->Map_Location); }

}  // namespace kesra::worldmap

/*
 * Builds the sea chart from the map rows with a positive Map_Index: an island for each, and one
 * ship that travels among them. Clicks on islands and the ship's readiness leave as events, while
 * callers choose which islands are seen and where the ship goes.
 */
#include "modules/worldmap/view/panels/LineMapProxy.h"

#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/worldmap/model/WorldmapMessages.h"
#include "modules/worldmap/view/panels/LineMapListProxy.h"
#include "runtime/core/App.h"
#include "runtime/display/Container.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra::worldmap {

rt::Ref<LineMapProxy> LineMapProxy::getInstance() { return &rt::instance<LineMapProxy>(); }

void LineMapProxy::setUI(const LayoutDic& dic) {
  const auto holder = dic.get<rt::Container>("ship");
  group_ = {holder, dic.get("stronghold.tollgates")};
  ship_ = rt::make<ShipProxy>(holder);

  const auto maplineData = dic.sub("wmapline");
  const auto rows = XMLHelper::objectToArray(XMLHelper::getXMLData(WorldMapVO::kSheet, "Map_Index>0"), "Map_Index");
  for (const auto& map : XMLHelper::readList<WorldMapVO>(rows)) {
    maplineListProxy_.push_back(
        rt::make<LineMapListProxy>(map, maplineData->find(rt::toText(map->Map_ID)),
                                   LineMapListProxy::Clicked{this, &LineMapProxy::onIslandClick}));
  }
  // This comes last because the callback runs at once when the ship has no look, and placing the
  // ship needs the islands.
  ship_->resetShip({this, &LineMapProxy::onShipLoaded});
}

void LineMapProxy::onShipLoaded() {
  placeShip();
  dispatch(WorldMapEvent(WorldMapEvent::UP_DATA_LINE_MAP_DATA));
  // Placed again after the event, so that the berth agrees with whatever its listeners changed.
  placeShip();
}

void LineMapProxy::setVisible(bool visible) {
  // Without this return, a second showing would pull a ship under way back to the character's map.
  if (visible == this->visible()) return;
  BaseProxy::setVisible(visible);
  if (visible) placeShip();
}

void LineMapProxy::placeShip() { ship_->init(role()->mapID(), maplineListProxy_); }

void LineMapProxy::updateLineMap(const M20164& mapData) {
  // An island whose map is in no listed chapter is hidden, so an empty list hides them all.
  for (const auto& island : maplineListProxy_) {
    const auto isOwn = [&](const auto& chapter) { return chapter->levelID == island->data()->Map_ID; };
    std::ranges::any_of(mapData.list, isOwn) ? island->show() : island->hide();
  }
}

// With Place, `done` runs before this returns; with Sail, it waits for the last leg unless the
// ship is already there.
void LineMapProxy::moveShipByMapID(int mapID, const rt::Callback<>& done, ShipMove move) {
  if (move == ShipMove::Sail) return ship_->moveShipByMapID(mapID, maplineListProxy_, done);
  ship_->init(mapID, maplineListProxy_);
  done();
}

void LineMapProxy::onIslandClick(const LineMapListProxy& island) {
  dispatch(WorldMapEvent(WorldMapEvent::ENTER_MAP, island.data()->Map_ID));
}

}  // namespace kesra::worldmap

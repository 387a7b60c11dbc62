/*
 * Draws the player's ship and moves it between islands. A voyage starts from mapID_, the map last
 * docked at: moveShipByMapID has route list the islands to call at, and sailOn tweens to the first
 * and calls itself again at the end of each leg until none is left. init skips the voyage and sets
 * the ship down at once. The hull sprite stays the same throughout, while its picture can be
 * swapped.
 */
#include "modules/worldmap/view/panels/ShipProxy.h"

#include <algorithm>
#include <cmath>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/ShipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "mdata/Core.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "modules/worldmap/view/panels/LineMapListProxy.h"
#include "res/Res.h"
#include "runtime/tween/Tween.h"

namespace kesra::worldmap {
namespace {

constexpr double kShipPixelsPerSecond = 200;
constexpr int kShipFrameRate = 12;
/// The `Line_Type` of an island that passing ships leave aside.
constexpr int kSideStop = 1;

void allowChartClicks(bool allowed) {
  if (const auto window = WorldmapUtils::state()->worldmapWin.lock()) window->setMouseChildren(allowed);
}

}  // namespace

ShipProxy::ShipProxy(const rt::Ref<rt::Container>& holder) : ship_(rt::make<Sprite>()) {
  holder->setPosition(0, 0);
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  holder->addChild(ship_);
  ship_->setName("hull");
}

// The map is remembered even when there are no islands or none matches it, so the next voyage
// still starts from it.
void ShipProxy::init(int mapID, const Islands& islands) {
  mapID_ = mapID;
  if (islands.empty()) return;
  const auto own = std::ranges::find(islands, mapID, [](const auto& island) { return island->data()->Map_ID; });
  ship_->setPosition(headFor(own == islands.end() ? *islands.front() : **own));
}

// The old picture goes before the new one is requested, so the hull is bare while loading. A
// failed load passes an empty atlas, which leaves it bare but still runs `done`.
void ShipProxy::resetShip(const rt::Callback<>& done) {
  showPicture(nullptr);
  const auto look = XMLHelper::getPirateShipImage(role()->shipID());
  if (!look) return done();
  const auto loaded = [this, done](const rt::Ref<TextureAtlas>& atlas) {
    showPicture(atlas);
    done();
  };
  Core::res().loadTextureAtlas("animation/" + look->Map_Image, {this, loaded});
}

void ShipProxy::showPicture(const rt::Ref<TextureAtlas>& atlas) {
  const auto clock = FZObj::getInstance()->mJuggler;
  if (picture_) {
    // The clock must let go of the old picture too, or it would go on advancing a clip that is no
    // longer shown.
    clock->remove(picture_);
    std::exchange(picture_, nullptr)->detach();
  }
  if (!atlas) return;
  picture_ = atlas->mc(kShipFrameRate);
  ship_->addChild(picture_);
  clock->add(picture_);
}

rt::Point ShipProxy::headFor(const LineMapListProxy& island) {
  const auto half = [](double length) { return std::floor(length / 2); };
  const rt::Rect shore = island.getRect();
  const double middle = shore.x + half(shore.width);

  // The origin is at the keel, so the ship's height is added to centre it. For a shore at (100,
  // 50) sized 80 by 60 and a ship of 40 by 30, y is 50 + 15 + 30 = 95. Coming from x = 300, right
  // of the middle at 140, it berths at 180 + 20 = 200; from the left, at 100 - 20 = 80. Exactly at
  // the middle, it keeps its heading.
  rt::Point berth{shore.x, shore.y + half(shore.height - ship_->height()) + ship_->height()};
  if (ship_->x() > middle) {
    ship_->setScaleX(1);
    berth.x = shore.right() + half(ship_->width());
  } else if (ship_->x() < middle) {
    ship_->setScaleX(-1);
    berth.x = shore.x - half(ship_->width());
  }
  return berth;
}

std::deque<rt::Ref<LineMapListProxy>> ShipProxy::route(int fromMapID, int toMapID, const Islands& islands) {
  const auto from = WorldmapUtils::seachWordMapInfo(fromMapID), to = WorldmapUtils::seachWordMapInfo(toMapID);
  if (!from || !to) return {};
  const auto [first, last] = std::minmax(from->Map_Index, to->Map_Index);

  std::deque<rt::Ref<LineMapListProxy>> calls;
  for (const auto& island : islands) {
    const WorldMapVO& map = *island->data();
    // The two ends count even if they are side stops, so a ship can still leave from one or sail
    // to one.
    const bool isEnd = map.Map_ID == fromMapID || map.Map_ID == toMapID;
    const bool isWaypoint = map.Line_Type != kSideStop && map.Map_Index >= first && map.Map_Index <= last;
    if (isEnd || isWaypoint) calls.push_back(island);
  }
  // The islands come in rising order. From index 4 to 1, with 3 a side stop, 1, 2, 4 turns into 4,
  // 2, 1, and dropping the departure leaves 2, 1.
  if (from->Map_Index > to->Map_Index) std::ranges::reverse(calls);
  if (!calls.empty()) calls.pop_front();
  return calls;
}

void ShipProxy::moveShipByMapID(int mapID, const Islands& islands, const rt::Callback<>& done) {
  if (mapID_ == 0) mapID_ = role()->mapID();
  if (mapID == mapID_) return done();
  allowChartClicks(false);
  sailOn(route(mapID_, mapID, islands), mapID, done);
}

void ShipProxy::sailOn(std::deque<rt::Ref<LineMapListProxy>> legs, int mapID, const rt::Callback<>& done) {
  // An empty route also ends here, so clicks come back even if nothing was sailed. Both steps
  // precede `done`, which may start another voyage that blocks clicks again.
  if (legs.empty()) {
    mapID_ = mapID;
    allowChartClicks(true);
    return done();
  }
  const rt::Point berth = headFor(*legs.front());
  legs.pop_front();
  // The speed is constant whatever the distance: 500 pixels take 2.5 seconds.
  const rt::Seconds time{rt::distance(ship_->position(), berth) / kShipPixelsPerSecond};
  rt::tween(ship_, time, {.x = berth.x, .y = berth.y},
            {.ease = rt::ease::linear, .onComplete = {this, [this, legs, mapID, done] { sailOn(legs, mapID, done); }}});
}

}  // namespace kesra::worldmap

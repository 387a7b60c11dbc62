/*
 * Plays one round of the sea battle as three fleets on a chart. `playFight` clears the fleets and
 * hands each its engagements; a fleet loads the images, makes the sprites and sends them to a
 * point facing their enemy, where they burn, and sink or sail home. Sprites of a group share its
 * `ForcesWarShipVO`, whose `start` falls as they sink, and the fleets share `goNum`, the count of
 * ships out. Ships raise events that bubble to the fleet and on to `FightAnimation`.
 */
#include "modules/forceswar/view/components/FleetPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/forceswar/model/ForcesWarState.h"
#include "runtime/core/Clock.h"
#include "runtime/tween/Tween.h"
#include "world/effect/EffectHelper.h"

namespace kesra::forceswar {
namespace {

constexpr char kShipImages[] = "PirateShipSystem_PirateShipImage";
constexpr char kExplosion[] = "animation/baozha.png";
constexpr int kLevelsOfALook = 20;
constexpr double kHomeSpread = 100, kTargetSpread = 80, kMarkHeight = 100;
constexpr double kFightShare = 0.35;
constexpr rt::Seconds kSail{2}, kSailHome{1}, kSink{1};

rt::Millis millis(double ms) { return rt::Millis(static_cast<long long>(ms)); }

}  // namespace

// The difference of two random draws lies between -n and n and favours values near 0, so ships
// scattered with it bunch around their point.
int rand(double n) { return static_cast<int>(std::trunc(rt::random() * n - rt::random() * n)); }

ShipLooks::ShipLooks() {
  XMLHelper::Rows rows = XMLHelper::objectToArray(XMLHelper::getData(kShipImages));
  // Ascending order settles overlaps in favour of the higher row: if one look starts at level 1
  // and another at 15, the first fills 1 to 20 and the second then overwrites from 15, so level 17
  // gets the second.
  std::ranges::stable_sort(rows, {}, [](const rt::Value& row) { return rt::toInt(row["PirateShip_Level"]); });
  for (const auto& row : rows) {
    const int look = rt::toInt(row["id"]), lowest = rt::toInt(row["PirateShip_Level"]);
    for (int level = lowest; level < lowest + kLevelsOfALook; ++level) looks[level] = look;
    images[look] = rt::toText(row["Map_Image"]);
  }
}

int ShipLooks::lookOf(int level) const {
  const auto found = looks.find(level);
  // 0 stands for no look; `shipsPerSprite` gives 0 for it too, and `createShip` then draws
  // nothing.
  return found == looks.end() ? 0 : found->second;
}

int ShipLooks::shipsPerSprite(int look) {
  // Index 0 is a filler so that looks index directly: a sprite of look 1 stands for 10 ships, one
  // of looks 4 to 6 for a single ship.
  constexpr int kPerSprite[] = {0, 10, 7, 5, 1, 1, 1};
  return look >= 1 && look <= 6 ? kPerSprite[look] : 0;
}

std::string ShipLooks::imageOf(int look) const {
  const auto found = images.find(look);
  return found == images.end() ? "" : found->second;
}

Ship::Ship(int look, rt::Ref<ForcesWarShipVO> shipInfo, int faction, int enemy)
    : look_(look), faction_(faction), enemy_(enemy), shipInfo_(std::move(shipInfo)) {}

void Ship::setLook(const rt::Ref<MovieClip>& clip) {
  lookClip_ = clip;
  if (lookClip_) {
    addChild(lookClip_);
    // The clip plays through the shared juggler, so it has to be removed there as well as from the
    // display; `clear` and the end of sinking do that.
    FZObj::getInstance()->mJuggler->add(lookClip_);
  }
  if (const auto& icon = forcesWarState().forcesIco) {
    // Each ship needs its own copy, since a node has one parent and the state differs by faction.
    mark_ = icon->clone();
    mark_->selectState(std::to_string(faction_ - 1));
    mark_->setPosition(0, -kMarkHeight);
    addChild(mark_);
  }
  if (lookClip_) lookClip_->setScaleX(rt::random() < 0.5 ? 1 : -1);
}

void Ship::goToFight(rt::Point target) {
  // Only ships sent out are counted. Sinking and reaching home lower the count, and the ship that
  // brings it to 0 raises FIGHT_OVER.
  ++forcesWarState().goNum;
  // Scale 1 is used for a target to the left, and -1 mirrors the ship for one to the right.
  if (lookClip_) lookClip_->setScaleX(target.x < x() ? 1 : -1);
  move_ = rt::tween(this, kSail, {.x = target.x, .y = target.y},
                    {.ease = rt::ease::linear, .onComplete = {this, &Ship::arrived}});
}

void Ship::arrived() {
  if (cleared_) return;
  // Set before the load, because `onExplosion` drops the atlas of a ship that is not burning.
  burning_ = true;
  EffectHelper::loadAnimation(kExplosion, {this, &Ship::onExplosion});
  // Each ship decides on its own after 3 to 9 seconds, so a group goes down one by one.
  decision_ = rt::after(millis(3000 + rt::random() * 6000), {this, &Ship::decide});
  if (const auto layer = parent()) sortShips(layer);
}

void Ship::onExplosion(const rt::Ref<TextureAtlas>& atlas) {
  // The atlas may arrive after the ship was cleared, sunk or called home, and no fire may start
  // then.
  if (cleared_ || sunk_ || !burning_ || !atlas) return;
  explosion_ = atlas->getMCByNodeName("effect");
  counter_ = 1;
  placeExplosion();
  explosionStart_ = rt::after(millis(rt::random() * 1000), {this, &Ship::startExplosion});
}

void Ship::startExplosion() {
  if (cleared_ || !burning_ || !explosion_) return;
  addChild(explosion_);
  FZObj::getInstance()->mJuggler->add(explosion_);
  // `framing_` records whether the frame handler is registered, so that it is added once and
  // `stopFight` removes it only if it is there.
  if (!std::exchange(framing_, true)) FZObj::getInstance()->addFrameHandler({this, &Ship::onFrame});
}

void Ship::onFrame() {
  if (!explosion_ || !burning_) return;
  // The fire moves to a new spot each time its clip ends: with 12 frames the counter goes from 1
  // to 12 in 11 calls and starts again at 1.
  if (++counter_ == explosion_->totalFrames()) {
    counter_ = 1;
    placeExplosion();
  }
}

void Ship::placeExplosion() {
  if (!explosion_) return;
  const double baseX = lookClip_ ? lookClip_->x() : 0, baseY = lookClip_ ? lookClip_->y() : 0;
  explosion_->setPosition(baseX - 150 + rand(40), baseY - 50 + rand(30));
}

void Ship::stopFight() {
  burning_ = false;
  // A start still waiting for its delay is dropped too, or the fire would appear after the fight
  // had stopped. Repeated calls do no harm, as each part checks its own state.
  rt::cancel(explosionStart_);
  if (framing_) {
    framing_ = false;
    FZObj::getInstance()->removeFrameHandler({this, &Ship::onFrame});
  }
  if (explosion_) {
    FZObj::getInstance()->mJuggler->remove(explosion_);
    explosion_->detach();
  }
}

void Ship::decide() {
  if (cleared_ || sunk_ || !shipInfo_) return;
  const double perSprite = ShipLooks::shipsPerSprite(look_);
  const double start = shipInfo_->start, end = shipInfo_->end;
  // A sprite sinks if the group can lose a whole sprite without falling below its end, or if
  // nothing of the group survives. With 10 per sprite, start 35 and end 12, two sprites sink (35
  // to 25 to 15) and the third stays, as 5 is below 12. With end 0 even a last part of 5 sinks.
  if (!(start - perSprite >= end || end == 0)) return;
  sunk_ = true;
  stopFight();
  --forcesWarState().goNum;
  // Lowered before SHIP_DIE is raised, since its handlers compare the group's remaining ships with
  // its end. The end is the floor, so the last part cannot take the count below it.
  shipInfo_->start = std::max(start - perSprite, end);
  rt::tween(this, kSink, {.alpha = 0},
            {.ease = rt::ease::linear, .onComplete = {this, [this] {
                                                        detach();
                                                        if (lookClip_)
                                                          FZObj::getInstance()->mJuggler->remove(lookClip_);
                                                      }}});
  shipInfo_ = nullptr;
  // The ship stays attached while it fades, so both events can still bubble up through its fleet.
  if (forcesWarState().goNum <= 0) raise(FIGHT_OVER);
  raise(SHIP_DIE);
}

void Ship::backHome(rt::Point home) {
  stopFight();
  // A sinking ship must leave before the tweens are killed: its fade would stop halfway and the
  // step that detaches it would not run.
  if (sunk_ || cleared_) return;
  rt::killTweensOf(this);
  if (lookClip_) lookClip_->setScaleX(home.x < x() ? 1 : -1);
  move_ = rt::tween(this, kSailHome, {.x = home.x, .y = home.y},
                    {.ease = rt::ease::linear, .onComplete = {this, &Ship::reachedHome}});
}

void Ship::reachedHome() {
  if (cleared_) return;
  --forcesWarState().goNum;
  if (forcesWarState().goNum <= 0) raise(FIGHT_OVER);
  if (const auto layer = parent()) sortShips(layer);
}

void Ship::raise(const char* type) { dispatch(rt::Event(type, true)); }

void Ship::clear() {
  // Set first so that callbacks still on their way return at once. No event is raised and `goNum`
  // is not lowered here; `clearShip` resets the count itself.
  cleared_ = true;
  stopFight();
  rt::cancel(decision_);
  rt::killTweensOf(this);
  if (lookClip_) FZObj::getInstance()->mJuggler->remove(lookClip_);
  detach();
}

void Ship::sortShips(const rt::Ref<rt::Container>& layer) {
  // The children are copied first because adding one again moves it to the top and changes the
  // indices. Ships lower on the screen end up in front, and equal heights keep their order.
  std::vector<rt::Ref<rt::Node>> children;
  for (int n = 0; n < layer->numChildren(); ++n) children.push_back(layer->getChildAt(n));
  std::ranges::stable_sort(children, {}, [](const rt::Ref<rt::Node>& child) { return child->y(); });
  for (const auto& child : children) layer->addChild(child);
}

// Turns a chart position into the fleet's own coordinates, so the fleet must already stand at its
// home.
void ShipsPanel::initFightPoint(int enemy, rt::Point inMap) { fightPoints_[enemy] = {inMap.x - x(), inMap.y - y()}; }

void ShipsPanel::playShips(Engagement engagement) {
  engagements_.push_back(std::move(engagement));
  // The index, not a reference, goes into the load callbacks, because a later engagement can make
  // the vector move its elements.
  const std::size_t index = engagements_.size() - 1;
  for (const auto& [look, group] : engagements_[index].groups) createShip(index, look, group);
}

void ShipsPanel::createShip(std::size_t engagement, int look, const rt::Ref<ForcesWarShipVO>& group) {
  const int perSprite = ShipLooks::shipsPerSprite(look);
  const std::string image = looks ? looks->imageOf(look) : "";
  // A group without a look or without a size per sprite cannot be drawn.
  if (perSprite == 0 || image.empty()) return;
  ++pendingLoads_;
  const int generation = generation_;
  EffectHelper::loadAnimation(
      "animation/" + image + ".png",
      {this, [this, generation, engagement, look, group, perSprite](const rt::Ref<TextureAtlas>& atlas) {
         // A load begun before `clearShip` is dropped before it touches `pendingLoads_`, which was
         // reset for the new generation.
         if (generation != generation_ || engagement >= engagements_.size()) return;
         // Each finished load restarts the wait, so the way home is timed from the fleet's latest
         // image.
         rt::cancel(return_);
         returnPending_ = true;
         return_ = rt::after(kReturn, {this, &ShipsPanel::returnHome});
         --pendingLoads_;
         // 30 ships of look 1 make 3 sprites; the cap keeps a huge group drawable.
         const double sprites = std::min<double>(std::ceil(group->start / perSprite), ShipLooks::kMostSprites);
         for (int n = 0; n < static_cast<int>(sprites); ++n) {
           auto ship = rt::make<Ship>(look, group, faction_, engagements_[engagement].enemy);
           ship->setLook(atlas ? atlas->getMCByNodeName("effect") : nullptr);
           ship->setPosition(rand(100), rand(100));
           addChild(ship);
           engagements_[engagement].ships.push_back(ship);
         }
         Ship::sortShips(this);
         // Ships wait at home until no image of this fleet is pending, and then leave together.
         if (pendingLoads_ > 0) return;
         for (auto& each : engagements_) {
           // Enemy 0 marks ships that stay home this round; they neither sail nor count in
           // `goNum`.
           if (each.enemy == 0) continue;
           const auto point = fightPoints_.find(each.enemy);
           if (point == fightPoints_.end()) continue;
           for (const auto& ship : each.ships) {
             ship->goToFight({point->second.x + rand(kTargetSpread), point->second.y + rand(kTargetSpread)});
           }
         }
       }});
  on(SHIP_DIE, {this, &ShipsPanel::onShipDie});
}

void ShipsPanel::returnHome() {
  returnPending_ = false;
  for (const auto& each : engagements_) {
    if (each.enemy == 0) continue;
    for (const auto& ship : each.ships)
      ship->backHome({static_cast<double>(rand(kHomeSpread)), static_cast<double>(rand(kHomeSpread))});
  }
}

void ShipsPanel::onShipDie(rt::Event&) {
  // Counts the settled engagements from the front and stops at the first open one, so with the
  // second of three open only the first is reported. A group that ends at 0 does not hold its
  // engagement open; the receiver checks the ships left through `getFightNum`.
  std::size_t settled = 0;
  for (; settled < engagements_.size(); ++settled) {
    const auto& groups = engagements_[settled].groups;
    const bool open = std::ranges::any_of(
        groups, [](const auto& entry) { return entry.second->start != entry.second->end && entry.second->end != 0; });
    if (open) break;
  }
  for (std::size_t n = 0; n < settled; ++n) {
    ShipsDieEvent event(engagements_[n].faction, engagements_[n].enemy);
    dispatch(event);
  }
}

double ShipsPanel::getFightNum(int enemy) const {
  for (const auto& each : engagements_) {
    if (each.enemy != enemy) continue;
    double sum = 0;
    for (const auto& [look, group] : each.groups) sum += group->start;
    return sum;
  }
  // -1 tells "no engagement with this enemy" from 0, which means that its ships are gone.
  return -1;
}

void ShipsPanel::stopFight(int enemy) {
  for (const auto& each : engagements_) {
    if (each.enemy != enemy) continue;
    for (const auto& ship : each.ships) ship->stopFight();
  }
}

void ShipsPanel::clearShip() {
  // Raised before anything is removed, so image loads still under way no longer match and add no
  // ships to the next round.
  ++generation_;
  for (const auto& each : engagements_) {
    for (const auto& ship : each.ships) ship->clear();
  }
  while (numChildren() > 0) removeChildAt(0);
  pendingLoads_ = 0;
  // The count belongs to the three fleets together, so clearing one resets it for all; `playFight`
  // clears every fleet before it starts any.
  forcesWarState().goNum = 0;
  rt::cancel(return_);
  returnPending_ = false;
  engagements_.clear();
}

void FightAnimation::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  setMouseEnabled(false);
  setMouseChildren(false);
  std::vector<rt::Point> homes;
  for (int faction = 1; faction <= 3; ++faction) {
    const auto point = widget("Point" + std::to_string(faction));
    homes.push_back(point->position());
  }
  const auto sea = childInfo.target.as<rt::Container>();
  // The fleets, their fires and flags stay on the chart's water: what sails past it is cut at the chart's frame, not
  // drawn over the frame or the panels beside it. A layout that marks no water cuts them at the chart's edge.
  const auto waters = rt::make<rt::Container>();
  waters->setMouseEnabled(false);
  waters->setMouseChildren(false);
  if (const auto water = widget("seaWater") ? widget("seaWater") : widget("seaBg")) {
    const rt::Rect cut{water->x(), water->y(), water->width(), water->height()};
    waters->setPosition(cut.x, cut.y);
    // Position and cut share the same origin, so children keep using chart coordinates: with the
    // water at (20, 30), a ship at (120, 80) is drawn 100 and 50 inside the cut and so again at
    // (120, 80).
    waters->setScrollRect(cut);
  }
  sea->addChild(waters);
  for (int faction = 1; faction <= 3; ++faction) {
    auto fleet = rt::make<ShipsPanel>(faction);
    fleet->looks = &looks_;
    fleet->setPosition(homes[static_cast<std::size_t>(faction - 1)]);
    waters->addChild(fleet);
    fleets_.push_back(fleet);
  }
  for (int faction = 1; faction <= 3; ++faction) {
    const rt::Point home = homes[static_cast<std::size_t>(faction - 1)];
    for (int enemy = 1; enemy <= 3; ++enemy) {
      if (enemy == faction) continue;
      const rt::Point other = homes[static_cast<std::size_t>(enemy - 1)];
      // Each side stops at 35% of the way, which leaves a gap between them: homes at x 100 and 300
      // give 170 for one fleet and 230 for the other.
      fleet(faction)->initFightPoint(
          enemy, {home.x + kFightShare * (other.x - home.x), home.y + kFightShare * (other.y - home.y)});
    }
  }
  on(ShipsDieEvent::DIE, {this, &FightAnimation::onShipsDie});
  on(FIGHT_OVER, {this, &FightAnimation::onFightOver});
}

void FightAnimation::playFight(const std::vector<rt::Ref<ForcesWarProcessVO>>& rounds) {
  for (const auto& each : fleets_) each->clearShip();
  overSeen_ = false;
  for (const auto& process : rounds) {
    const int faction = process->forcesID;
    // There are fleets for factions 1 to 3 only, and another number would index outside them.
    if (faction < 1 || faction > 3) continue;
    for (const auto& attack : process->forcesWarList) {
      ShipsPanel::Engagement engagement{faction, attack->enemyForcesID, {}, {}};
      for (const auto& group : attack->shipList) engagement.groups[looks_.lookOf(group->level)] = group;
      fleet(faction)->playShips(std::move(engagement));
    }
    for (const auto& stay : process->stopShips) {
      ShipsPanel::Engagement engagement{faction, 0, {}, {}};
      engagement.groups[looks_.lookOf(stay->level)] = stay;
      fleet(faction)->playShips(std::move(engagement));
    }
  }
}

void FightAnimation::onShipsDie(rt::Event& event) {
  // The event is meant for this view alone and goes no further up.
  event.stopPropagation();
  const auto* settled = dynamic_cast<ShipsDieEvent*>(&event);
  if (!settled || settled->enemyForcesID < 1 || settled->enemyForcesID > 3) return;
  const auto& enemyFleet = fleet(settled->enemyForcesID);
  if (enemyFleet->getFightNum(settled->focesID) == 0) enemyFleet->stopFight(settled->focesID);
}

void FightAnimation::onFightOver(rt::Event& event) {
  // Only the first FIGHT_OVER of a playback passes on to listeners above; later ones stop here
  // until `playFight` resets the flag.
  if (std::exchange(overSeen_, true)) event.stopPropagation();
}

}  // namespace kesra::forceswar

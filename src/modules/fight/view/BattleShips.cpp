/*
 * Puts up to one ship per call into the scene, and has the frame loop do what the display would
 * otherwise do for it. `addShip` fills `ships_`; from then on `mouseOnFrame` compares the pointer
 * with each ship's box and sends the ship made-up pointer events for its tip, while `shipOnFrame`
 * moves the films by hand. `dispose` closes the tips before it lets the ships go.
 */
#include "modules/fight/view/BattleShips.h"

#include <fmt/core.h>

#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/ShipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "modules/fight/model/FightStart.h"
#include "modules/fight/model/MsgBattleStartTeam.h"
#include "modules/fight/view/FightClips.h"
#include "modules/fight/view/SharedTips.h"
#include "runtime/display/InputEvents.h"
#include "world/scene/actor/NpcManage.h"

namespace kesra::fight {
namespace {

constexpr int kNoShip = -1;
constexpr int kFramesPerStep = 15, kShipStep = 8;
/// The pointer finds no ship below this line, nor in a strip of this width down the middle.
constexpr double kLowestShipPointer = 300, kMiddleStrip = 200;

const char* positionColumn(int battleSceneType) {
  switch (battleSceneType) {
    case BattleScene::kWorldBoss:
      return "WorldBoss_Position";
    case BattleScene::kSiege:
      return "Siege_Position";
    case BattleScene::kWarReplay:
      return "Encounter_Position";
    case BattleScene::kIslandWar:
      return "IslandFight_Position";
    case BattleScene::kCapture:
      return "Enslave_Position";
    case BattleScene::kGuildBoss:
      return "UnionBoss_Position";
    default:
      return "Position";
  }
}

// The second line counts the level from the first one of its rank: if that has id 11, ship level
// 13 at rank 2 reads as 1 and 3. Without a row for the first level, counting starts at 1; without
// a row for the ship's level, the tip is the name alone.
rt::Ref<TipDataVO> shipTip(const std::string& name, int shipLevel) {
  const auto lines = rt::make<SimpleTipsVO>();
  lines->arr.push_back(name);
  if (const auto level = XMLHelper::getPirateShip(shipLevel)) {
    const rt::Value first =
        XMLHelper::findDataByKey(PirateShipUpgradeExpVO::kSheet, {"Rank", "Revive"}, {level->Rank, 1});
    const int firstLevel = first ? rt::toInt(first["id"]) : 1;
    lines->arr.push_back(fmt::format("{}转{}星", level->Rank - 1, shipLevel - firstLevel + 1));
  }
  const auto tip = rt::make<TipDataVO>(TipKind::kText, lines);
  tip->isfinal = true;
  return tip;
}

}  // namespace

void BattleShips::addShip(const MsgBattleStartTeam& team, bool left, int battleSceneType) {
  if (team.isShip == 0 || team.shipId == kNoShip) return;
  const auto look = XMLHelper::getPirateShipImage(team.shipId);
  if (!look) return;
  const auto graph = rt::make<Graph>();
  const auto clip = FightClips::addPlayer(*graph, "animation_" + look->PirateShip_ImageBig);
  if (!clip) return;
  // The clip is not left to play by itself, since `shipOnFrame` chooses its frames.
  clip->setCurrPlayingMov(FightClips::kNothing);
  clip->setScaleX(left ? -1 : 1);

  const rt::Point place = pointOfCell(XMLHelper::getPirateShipObject(team.shipId)[positionColumn(battleSceneType)]);
  // The sheet's x holds for the right team and is mirrored for the left: on a stage 1000 wide, 800
  // puts the right ship at 800 and the left one at 200.
  graph->setPosition(left ? FZObj::getInstance()->stageWidth - place.x : place.x, place.y);
  graph->setName(left ? "simulationAttackGraph" : "simulationDefenGraph");
  graph->setObj(shipTip(look->PirateShip_Name, team.shipLevel));
  addChild(graph);
  SharedTips::add(graph);
  ships_.push_back({graph, clip, left});
}

// A left ship is flipped, so its picture runs leftwards from its x. At x 400 and 150 wide it
// covers 250 to 400, and a pointer at 300 is 100 along. On a stage 1000 wide, x from 400 to 600 is
// ruled out beforehand.
bool BattleShips::Ship::isAt(rt::Point pointer) const {
  const double middle = FZObj::getInstance()->stageWidth / 2;
  if (pointer.y >= kLowestShipPointer || std::abs(pointer.x - middle) <= kMiddleStrip / 2) return false;
  const double along = left ? graph->x() - pointer.x : pointer.x - graph->x();
  const double down = pointer.y - graph->y();
  return along > 0 && along < graph->width() && down > 0 && down < graph->height();
}

void BattleShips::mouseOnFrame(rt::Point pointer) {
  for (Ship& ship : ships_) {
    // The old value is kept to tell a ship just left from one never reached: a ship under the
    // pointer gets a move on every frame, then a single out, then nothing.
    const bool wasUnder = std::exchange(ship.underPointer, !covered_ && ship.isAt(pointer));
    if (!ship.underPointer && !wasUnder) continue;
    rt::PointerEvent event(ship.underPointer ? rt::Move : rt::Out);
    event.stageX = pointer.x;
    event.stageY = pointer.y;
    ship.graph->dispatch(event);
  }
}

void BattleShips::shipOnFrame() {
  if (++frames_ < kFramesPerStep) return;
  frames_ = 0;
  for (const Ship& ship : ships_) {
    const auto movie = FightClips::movieOf(ship.clip);
    // A film with no frames yet is passed over, which also keeps the remainder below from dividing
    // by 0. The step wraps round: in a film of 20 frames, 16 is followed by 4.
    if (!movie || movie->totalFrames() == 0) continue;
    if (!movie->parent()) ship.clip->addChild(movie);
    movie->gotoAndStop((movie->currentFrame() + kShipStep) % movie->totalFrames());
    movie->setVisible(true);
  }
}

void BattleShips::dispose() {
  // The out event goes first, while the ship is still registered with the shared tips, so that a
  // tip on show can close.
  for (const Ship& ship : std::exchange(ships_, {})) {
    if (ship.underPointer) ship.graph->dispatch(rt::PointerEvent(rt::Out));
    SharedTips::remove(ship.graph);
  }
  Sprite::dispose();
}

}  // namespace kesra::fight

/*
 * Runs the window in which towns and stages are shown: it sets up the scene, places the own
 * player, NPCs and monsters, and turns touches of them or of the portal into events. Setup comes
 * in stages, from onMade to onFirstShown, which makes gameScene, to onFirstMapLoad, which brings
 * in the player and the portal. Later changes go through updateSceneByTownID or
 * updateSceneByStageID, and both clear the figures before updateScene swaps the picture. Presses
 * are off during a transition and come back through switchInputOn.
 */
#include "world/scene/SceneMapWin.h"

#include <cmath>
#include <utility>

#include "data/model/MainType.h"
#include "data/model/ModelHooks.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/EventHelper.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/text/TextField.h"
#include "res/loading/ResMediator.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/overlay/WaitHelper.h"
#include "ui/story/GuideTipHold.h"
#include "ui/story/PlotHelper.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/GO.h"
#include "world/effect/LLBox.h"
#include "world/effect/LLEffect.h"
#include "world/effect/SceneEffect.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/WorldmapHooks.h"
#include "world/scene/actor/MonsterManage.h"
#include "world/scene/actor/NpcManage.h"
#include "world/scene/actor/UnitGraph.h"
#include "world/scene/layer/CursorMC.h"
#include "world/scene/layer/GameSceneConfig.h"
#include "world/scene/layer/GameSceneEvent.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/NPC.h"
#include "world/scene/role/TransferMC.h"
#include "world/screen/SceneEventType.h"

namespace kesra {
namespace {

/// The values of `Scene_Effect`.
enum class Transition { Boxes, Black, Rows, Columns, Split, Hat };

/// The NPC types that stand in town only during their event.
constexpr int kExchangeNpc = 4;
constexpr int kSnowNpc = 5;
// The highest numbered NPC column that createNpc reads from a town's row.
constexpr int kMostNpcs = 49;

/// Where the own player starts, and the area "x,y,w,h" in which it first appears.
struct Entrance {
  rt::Value start, area;
};

// Tries the town's row for the role's map, then the shown scene, then fixed values. A scene has
// just a start, so its area is made from it: "120,500" becomes "120,500,20,20".
Entrance entranceOf(const rt::Ref<SceneInfoVO>& scene) {
  if (const rt::Value town = XMLHelper::findData(TownMapVO::kSheet, role()->mapID())) {
    return {town["ScrollBackTown"], town["ScrollTown"]};
  }
  if (scene) return {scene->ScrollBackTown, scene->ScrollBackTown + ",20,20"};
  return {"120,500", "100,350,300,250"};
}

rt::Point spotIn(const rt::Value& area, bool atRandom) {
  auto numbers = rt::text::split(rt::toText(area), ",");
  // Makes sure that the third and fourth parts exist even when the text is a plain "x,y".
  numbers.resize(4);
  const auto within = [&](const std::string& extent) { return std::floor(rt::random() * rt::toInt(extent)); };
  // With "100,350,300,250" and a random value of 0.5 the offset is (150, 125), giving (250, 475).
  // Without atRandom it is the area's corner.
  return pointOfCell(area) + (atRandom ? rt::Point{within(numbers[2]), within(numbers[3])} : rt::Point{});
}

/// A type without a row in the table of features has no flag that could open it.
bool standsInTown(int npcID) {
  const rt::Value npc = NpcManage::getInstance()->seachNpcData(npcID);
  if (!npc) return false;
  const int type = rt::toInt(npc["Npc_Type"]);
  // The NPC's type doubles as the key into the menu features, so an NPC appears once the role has
  // the flag of that feature.
  const auto feature = XMLHelper::getMainMenuTempVO()->get(std::to_string(type)).as<MainMenuTempVO>();
  if (!feature || !role()->hasFlag(feature->flag_ID)) return false;
  // The two special types need a second condition: each stands while its own flag in
  // MainMenuManage is off. For other types the feature's flag is enough.
  if (type == kExchangeNpc) return !MainMenuManage::getInstance()->duihuan_flag();
  return type != kSnowNpc || !MainMenuManage::getInstance()->xuegao_flag();
}

/// Whether the running transition holds the guide's tips.
/// The guide's tips wait while presses are off, so that no tip shows whose link a press could not reach.
GuideTipHold tipsHeldByTransition;

void holdTipsForTransition(bool held) { tipsHeldByTransition.hold(held); }

// Undoes both locks that updateScene sets before a transition. Each way out of a transition has to
// reach it, or the stage's children stay deaf to presses.
void switchInputOn() {
  rt::stage()->setMouseChildren(true);
  holdTipsForTransition(false);
}

}  // namespace

// gameScene is not made here but in onFirstShown, and until then it is null.
SceneMapWin::SceneMapWin()
    : transferMC(rt::make<TransferMC>()), ll(rt::make<LLBox>()), llEffect(rt::make<LLEffect>()), go(rt::make<GO>()) {}

void SceneMapWin::onMade() {
  BaseWin::onMade();
  SceneUtils::setGameSceneInstance(this);
  // A lambda, because createNpc is called without its argument here, which a pointer to the member
  // could not do.
  modelHooks().createNpc = {this, [this] { createNpc(); }};
  modelHooks().setRoleEffect = {this, &SceneMapWin::showAura};
  on(rt::AddedToStage, {this, &SceneMapWin::onFirstShown});
}

rt::Ref<SceneRole> SceneMapWin::roles() const { return gameScene->sceneRole(); }

// Null before gameScene is made as well as when the role layer has no player. The hooks set in
// onMade can fire that early, hence the checks in callers such as showAura.
rt::Ref<CurrentPlayer> SceneMapWin::player() const { return gameScene ? roles()->currentPlayer() : nullptr; }

// ---- Starting

void SceneMapWin::onFirstShown() {
  // Unhooked first, so that a later return to the stage does not make a second gameScene or add
  // the listeners again.
  off(rt::AddedToStage, {this, &SceneMapWin::onFirstShown});
  rt::stage()->on(rt::Press, {this, &SceneMapWin::onStagePress});
  // A press on the go arrow that leads to the portal walks to the portal, not to the ground beneath the arrow.
  GameSceneConfig::get().groundCovers.push_back({this, [this](rt::Point point) { return arrowLeadsToPortal(point); }});
  gameScene = rt::make<GameScene>();
  gameScene->on(GameSceneEvent::MAP_LOAD_COMPLETE_MINI, {this, &SceneMapWin::onFirstMapLoad});
  GameSceneConfig::get().cursor1 = rt::make<CursorMC>(CursorMC::kTap);
  GameSceneConfig::get().cursor2 = rt::make<CursorMC>(CursorMC::kHold);

  constexpr int kAboveFights = 3;
  // The effects go two levels above this window, which is why this waits until the window has been
  // added to the stage.
  const auto screen = parent()->parent();
  screen->addChildAt(ll, kAboveFights);
  screen->addChildAt(llEffect, kAboveFights);
  addChild(gameScene);
}

void SceneMapWin::init() {
  BaseWin::init();
  addChild(gameScene);
  // updateScene and roles() use gameScene without a check, so onFirstShown must have run before
  // this.
  updateSceneByTownID(SceneUtils::currentMapID());
}

void SceneMapWin::onFirstMapLoad() {
  // Later maps must not repeat this setup, which binds the partner's change and adds the portal.
  gameScene->off(GameSceneEvent::MAP_LOAD_COMPLETE_MINI, {this, &SceneMapWin::onFirstMapLoad});
  // Guarded so that a failure while the main menu starts does not keep the player and the portal
  // from being set up.
  rt::guarded("main menu start",
              [] { rt::sendNotification(SceneEventType::MINI_MAP_CREATE_COMPLETE, {}, MainType::SCENE); });
  roles()->addOtherObject(transferMC);
  GameSceneConfig::get().cursor1.cast<CursorMC>()->initUI();
  GameSceneConfig::get().cursor2.cast<CursorMC>()->initUI();
  addChild(go);
  storeNameStyle();

  role()->imageID.bind({this, &SceneMapWin::changePartner});
  initRoleInfo();
  roles()->startOSD();
  transferMC->initUI();

  const auto waiting = WaitHelper::getInstance();
  // Moves on from kNotYet alone, so a state that has already advanced is not set back.
  if (waiting->state() == WaitHelper::kNotYet) waiting->setState(WaitHelper::kLoadOnNextWait);
  rt::sendNotification(ResMediator::HIDE_LOADING_TIPS);
  rt::sendNotification(ResMediator::HIDE_LOADING_REPEAT_BUTTON);
}

void SceneMapWin::storeNameStyle() {
  const auto store = ModelLocator::getInstance();
  // The first sample stored stays; a window made later does not replace it.
  if (store->containsKey(ModelKey::NAME_STYLE)) return;
  const auto sample = widget<TextField>("nameStyle");
  store->setVO(ModelKey::NAME_STYLE, rt::Value::of(NameStyle{sample->defaultTextFormat(), sample->filters()}));
}

// ---- The own player

void SceneMapWin::changePartner() {
  // Place and start are read before setCurrentPlayer replaces the figure. The reference also keeps
  // the old figure alive until the monsters have been switched over below.
  const auto earlier = player();
  const rt::Point place = earlier ? earlier->position() : rt::Point{};
  const auto start = earlier ? earlier->getInitPoint() : std::nullopt;

  // An image id of 0 means no special look: with imageID 0 and partnerID 12 the look is 12.
  const int look = role()->imageID() != 0 ? role()->imageID() : role()->partnerID();
  const auto figure = roles()->setCurrentPlayer(look, {}, [] {
    SceneUtils::currentPlayerIsInit() = true;
    rt::sendNotification(CURRENT_PLAYER_IS_INIT);
  });
  roles()->setMoveRole({figure});
  // Puts the figure at the entrance, which stands if it is the first one. A replacement is then
  // moved back to where its predecessor stood, so a change of look does not shift the player.
  initRoleInfo(false);
  if (earlier) {
    figure->initPoint(start);
    figure->setPoint(place);
    gameScene->centreOn(*figure);
  }
  if (SceneUtils::mapType(SceneUtils::currentMapID()) > SceneUtils::kTownMap) {
    // Monster groups hold the figure they watch for, so outside towns each has to be pointed at
    // the new one.
    for (const auto& group : roles()->getAllMonster()) group->replaceEnemy(earlier, figure);
  }
  transferMC->updateTransfer({this, &SceneMapWin::onPortal});
  // The camera's watch belongs to a single character, so a new figure needs its own.
  gameScene->lockRoleToSceneCenter();
}

void SceneMapWin::initRoleInfo(bool atRandom) {
  const auto figure = player();
  if (!figure) return;
  figure->initPoint(startPoint());
  figure->setPoint(spotIn(entranceOf(gameScene->sceneInfo()).area, atRandom));
  gameScene->centreOn(*figure);
}

rt::Point SceneMapWin::startPoint() const { return pointOfCell(entranceOf(gameScene->sceneInfo()).start); }

void SceneMapWin::showAura(int gangjinType) {
  if (player()) player()->setRoleEffect(gangjinType);
}

// Shared by the ground's cover check and onStagePress, so both agree on which presses belong to
// the arrow. The null check comes first because the cover is registered just before gameScene is
// made.
bool SceneMapWin::arrowLeadsToPortal(rt::Point point) const {
  // Once a stage's wave has fallen the portal is its only way on, and it may lie far below the captain's line, under
  // the menus; the arrow then takes him to it from wherever he stands on the beach.
  return gameScene && gameScene->sceneMove()->visible() && go->visible() && go->isOnStage() && transferMC->visible() &&
         transferMC->isOnStage() && SceneUtils::mapType(SceneUtils::currentMapID()) > SceneUtils::kTownMap &&
         go->globalBounds().contains(point);
}

// Three cases: a ground press beneath the arrow walks to the portal, a press on something other
// than the ground stops the player, and any other ground press is left to the ground itself. The
// automatic route's display is hidden in all of them.
void SceneMapWin::onStagePress(rt::PointerEvent& event) {
  if (player() && event.target() == gameScene->sceneMove() && arrowLeadsToPortal(rt::stage()->pointerPosition())) {
    startAutoFightMonser();
  } else if (player() && event.target() != gameScene->sceneMove()) {
    player()->stopMove();
    gameScene->sceneMove()->tips(false);
  }
  SceneUtils::hideAutoWay();
}

void SceneMapWin::breakAct() {
  if (player()) player()->stopMove();
}

void SceneMapWin::goNPC(const rt::Value&) {
  if (player()) gameScene->sceneMove()->tips(false);
}

void SceneMapWin::startAutoFightMonser() {
  // Walks to the portal, whatever the method's name suggests, and stops the player on arrival.
  if (const auto figure = player()) figure->searchRouteAndMove(transferMC, {figure, &CurrentPlayer::stopMove});
}

// ---- Changing the scene

void SceneMapWin::updateScene(int sceneID) {
  const auto shown = gameScene->sceneInfo();
  // Asking for the shown scene again plays no transition and leaves the player and the portal
  // where they are.
  if (shown && shown->Scene_ID == sceneID) return;
  const auto next = SceneUtils::sceneInfo(sceneID);
  // A transition needs a scene to leave and one to enter, so the first scene appears without one.
  if (shown && next) {
    rt::stage()->setMouseChildren(false);
    holdTipsForTransition(true);
    // If the transition throws, its completion may not come, so input is switched back on here.
    if (!rt::guarded("scene transition", [&] { playTransition(next->Scene_Effect); })) switchInputOn();
  }

  if (next) gameScene->updateSeneById(sceneID);
  if (const auto figure = player()) {
    figure->dirct(Facing::kRight);
    figure->initPoint();
    gameScene->centreOn(*figure);
  }
  // Used when the scene has no row. For a scene of 1600 by 601 it gives (1460, 400): 140 in from
  // the right and 100 below the truncated middle.
  const rt::Point fallback{gameScene->width() - 140, std::trunc(gameScene->height() / 2) + 100};
  transferMC->setPoint(next ? pointOfCell(next->transfer) : fallback);
}

void SceneMapWin::playTransition(int effect) {
  SceneEffect& effects = *EffectHelper::sceneEffect();
  const FZObj& screen = *FZObj::getInstance();
  // The number comes from the scene's row: 0 is Boxes and 5 is Hat. A value outside the list
  // matches no case and falls through to the last line, which gives input back at once.
  switch (static_cast<Transition>(effect)) {
    case Transition::Boxes:
      return effects.boxOut(40, 40, 80, switchInputOn);
    case Transition::Black:
      effects.colorScene(0x000000, {.inTime = 0s, .waitTime = 0.5s, .outTime = 0.5s, .onComplete = switchInputOn});
      return;
    case Transition::Rows:
      return effects.boxOut(screen.stageWidth, 1, 50, switchInputOn);
    case Transition::Columns:
      return effects.boxOut(1, screen.stageHeight, 50, switchInputOn);
    case Transition::Split:
      return effects.splitOpen({.xPeak = 5, .yPeak = 10}, switchInputOn);
    case Transition::Hat:
      // The figures stay hidden for 2 seconds, then fade in over 1 second while the hat effect
      // runs.
      roles()->setAlpha(0);
      rt::tween(roles(), 1s, {.alpha = 1}, {.delay = 2s});
      return effects.hatScene(switchInputOn);
  }
  switchInputOn();
}

void SceneMapWin::updateSceneByTownID(int mapID) {
  const auto town = SceneUtils::townInfo(mapID);
  // Returns before anything is cleared, so a town without a row leaves the present scene intact.
  if (!town) return XMLHelper::reportMissingRow(TownMapVO::kSheet, mapID);
  roles()->clear();
  updateScene(town->Scene_ID);
  // Runs after updateScene, so the NPCs are set into the new picture. It also runs when that
  // returned early, since the figures were cleared above.
  createNpc(mapID);

  rt::sendNotification(MainType::SHOW, {}, MainType::CHAT);
  rt::sendNotification(MainType::SHOW, {}, MainType::INTERACITON);
  rt::sendNotification(MainType::OPEN_MAINMENU_SOME_WIN);
  rt::sendNotification(MainType::MENU_ALL_SHOW);
  // Takes back what onPortal did when it hid the portal and removed its distance trigger.
  transferMC->updateTransfer({this, &SceneMapWin::onPortal});
  transferMC->setVisible(true);
  go->setVisible(false);
}

void SceneMapWin::backWorldmap() {
  PlotHelper::getInstance()->hideOrShowGuide(1);
  // A town leads straight home, while a stage emits an event and leaves the way out to its
  // listeners.
  if (SceneUtils::mapType(SceneUtils::currentMapID()) <= SceneUtils::kTownMap) return townGate();
  EventHelper::getInstance()->emit(SEND_CURRENT_STAGE_TG);
}

void SceneMapWin::townGate() { SceneUtils::goHome(); }

void SceneMapWin::onPortal() {
  // Off the stage everything counts as standing on one spot.
  if (!transferMC->visible() || !transferMC->isOnStage()) return;
  // Hidden and disarmed before the event goes out, so that a player still standing there does not
  // set it off twice. The visibility test above turns later calls away until the portal is shown
  // again.
  transferMC->setVisible(false);
  transferMC->removeDistanceTrigger();
  player()->stopMove();
  gameScene->sceneMove()->tips(false);
  player()->initPoint();
  SceneEvent::dispatch(EventHelper::getInstance(), SceneEvent::HIT_TRANSFER);
}

// ---- NPCs and monsters

void SceneMapWin::updateSceneByStageID(int stageID) {
  const auto monsters = MonsterManage::getInstance()->seachMonsterData(stageID);
  // A stage is known here through its monsters, so one without any is reported as missing and the
  // scene stays.
  if (monsters.empty()) return XMLHelper::reportMissingRow(ChapterInfoVO::kSheet, stageID);
  roles()->clear();
  // The first monster's row names the scene for the whole stage. Placing the monsters is left to
  // updateSceneMonster.
  updateScene(monsters.front()->Scene_ID);
  rt::sendNotification(MainType::HIDE, {}, MainType::CHAT);
  rt::sendNotification(MainType::CLOSE_MAINMENU_SOME_WIN);
}

void SceneMapWin::createNpc(int mapID) {
  const int ownMap = SceneUtils::currentMapID();
  const rt::Value town = XMLHelper::findData(TownMapVO::kSheet, mapID == -1 ? ownMap : mapID);
  // -1 stands for the current map. Outside a town this returns before removeNPC, so a call through
  // the hook during a stage changes nothing.
  if (!gameScene || !town || SceneUtils::mapType(ownMap) != SceneUtils::kTownMap) return;

  // Clearing first lets the list be rebuilt whenever a flag changes, without doubling NPCs.
  roles()->removeNPC();
  for (int column = 1; column <= kMostNpcs; ++column) {
    const rt::Value& id = town["Npc_ID" + std::to_string(column)];
    // The first empty column ends the list, so with ids in columns 1 and 3 alone just column 1 is
    // read. An NPC that may not stand yet is merely skipped.
    if (id.isNone()) break;
    if (!standsInTown(rt::toInt(id))) continue;
    const rt::Point point = pointOfCell(town["Npc_Location" + std::to_string(column)]);
    roles()->addNPC(rt::toInt(id), point, {this, &SceneMapWin::onNpcReached})->on(rt::Click, SceneUtils::hideAutoWay);
  }
}

void SceneMapWin::onNpcReached(int npcID) { SceneEvent::dispatch(this, SceneEvent::SCENE_NPC_ACTION_EVENT, npcID); }

void SceneMapWin::updateSceneMonster(const std::vector<StageMonster>& monsters) {
  constexpr int kReach = 100;
  roles()->removeMonster();
  for (const StageMonster& monster : monsters) {
    const auto group = roles()->addMonster();
    group->addMonsterByPartner(monster.monsterID, monster.battleDataID, monster.point, monster.moveScope,
                               monster.enmityScope);
    group->monsterFlag = monster.flag;
    group->monsterOrder = monster.order;
    group->autoMove();
    // The callback is stored with the group, so it refers to the group weakly; a strong reference
    // would keep the group alive through itself.
    group->setEnemy(player(), {this, [this, touched = rt::Weak(group)] { onMonsterTouch(*touched); }}, kReach,
                    BaseObject::TriggerMode::Continuous);
  }
}

void SceneMapWin::clearCurrentFightMonster(int) { roles()->removeMonster(); }

void SceneMapWin::onMonsterTouch(Monsters& group) {
  group.closeMove();
  roles()->closeMove(true);
  // The trigger is continuous and would report the same touch again while the player stays within
  // reach.
  group.removeEnemy(player());

  SceneEvent hit(SceneEvent::HIT_MONSTER);
  hit.stageID = worldmapHooks().stageID();
  hit.monsterOrder = group.monsterOrder;
  hit.monsterFlag = group.monsterFlag;
  // Stops at zero, so touches outside an automatic run do not push the count below it.
  if (autoFightMonser > 0) --autoFightMonser;
  const auto raise = PlotHelper::raising(hit);
  // The plot gets the first say: when checkPoint returns false the event is raised at once,
  // otherwise raising it is left to the callback that checkPoint was given.
  if (!PlotHelper::getInstance()->checkPoint(hit.stageID, PlotTrigger::kMonsterTouched, raise, hit.monsterOrder))
    raise();
}

}  // namespace kesra

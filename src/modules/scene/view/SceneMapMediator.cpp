/*
 * Connects the scene window with the server and the other modules. Pushes and notifications come
 * in through the listeners set in the constructor, while events of the scene itself are taken from
 * the event hub on registration. Links to a task go to the route, which holds the pending target
 * that a town portal later uses. The latest push of other players is remembered, so that it can be
 * drawn once the own player exists.
 */
#include "modules/scene/view/SceneMapMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/event/EventHelper.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "mdata/MsgID.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/scene/controller/AutoRoute.h"
#include "modules/scene/model/SceneMapMessages.h"
#include "ui/utils/PlayerSwitches.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/WorldmapHooks.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/screen/BtnStateVO.h"
#include "world/screen/SceneEventType.h"
#include "world/screen/ScenePanel.h"

namespace kesra::scene {

SceneMapMediator::SceneMapMediator(const rt::Ref<SceneMapWin>& window)
    : rt::Mediator(NAME, window), window_(window), route_(rt::make<AutoRoute>()) {
  using Note = const rt::Notification&;
  const rt::NotificationHandler startRoute{this, [this](Note note) { route_->start(RouteTarget::from(note.body)); }};

  listen(SceneEventType::ADD_MAP_CLICK, {window, &SceneMapWin::unlockMouseEvent});
  listen(SceneEventType::REMOVE_MAP_CLICK, {window, &SceneMapWin::lockMouseEvent});
  listen(SwapNoteStr::forMessage(kOtherPlayersPush), {this, &SceneMapMediator::onPlayers});
  listen(SwapNoteStr::forMessage(MsgID::MSG_DB2F2C_PARTNER_LEVEL_UP), {this, &SceneMapMediator::onLevelUp});
  listen(SceneMapNote::SWITCH_SCENE, {this, [this](Note note) { window_->updateScene(rt::toInt(note.body)); }});
  listen(SceneMapNote::AUTOMATIC_SEARCH, startRoute);
  listen(SceneMapNote::SEARCH_WORLDMAP_STORY, startRoute);
  listen(SceneMapNote::SEARCH_TOWN_NPC, {this, &SceneMapMediator::onSearchTownNpc});
  listen(SceneMapNote::BREAK_ACT, {window, &SceneMapWin::breakAct});
  listen(SceneEventType::RETURN_CITY, {window, &SceneMapWin::townGate});
  listen(MainType::NPC_SHOW, [] { SceneUtils::sceneRole()->roleVisible(true, "npc"); });
  listen(MainType::NPC_HIDE, [] { SceneUtils::sceneRole()->roleVisible(false, "npc"); });
  // A push that came before the own player was ready is drawn now; with none received yet, the
  // null message is ignored.
  listen(SceneMapWin::CURRENT_PLAYER_IS_INIT, {this, [this] { showPlayers(lastPlayers_); }});
}

void SceneMapMediator::setScenePanel(const rt::Ref<ScenePanel>& panel) { panel_ = panel; }

void SceneMapMediator::onRegister() {
  // Before the scene is shown, which may report the first position at once.
  const auto hub = EventHelper::getInstance();
  hub->on(SceneEvent::SEND_COORD, {this, &SceneMapMediator::sendPosition});
  hub->on(SceneEvent::HIT_TRANSFER, {this, &SceneMapMediator::onPortal});
  hub->on(SceneEvent::CREATE_NPC, {this, [this] { window_->createNpc(); }});
  // SceneMediator answers this by showing the window or requesting its layout, so it has to be
  // registered already.
  rt::sendNotification(MainType::SHOW, {}, MainType::SCENE);
}

void SceneMapMediator::sendPosition(const SceneEvent& event) {
  wire::send(kPositionRequest, 0, rt::toUint(event.point.x), rt::toUint(event.point.y));
}

void SceneMapMediator::onPlayers(const rt::Notification& note) { showPlayers(note.body.cast<MessageVO>()); }

// Taken by value because the replay passes lastPlayers_ itself, which is assigned again below.
void SceneMapMediator::showPlayers(rt::Ref<MessageVO> push) {
  // A push that arrives while others are hidden is dropped before it is stored, so a later replay
  // uses the last one accepted.
  if (!push || BtnStateVO::HIDEBTNSATE() == 0 || (isWebBuild() && PlayerSwitches::hidesOtherPlayers())) return;
  // Stored ahead of the checks on player and map, since a push that cannot be drawn yet is still
  // needed for the replay.
  lastPlayers_ = push;
  if (!SceneUtils::currentPlayerIsInit()) return;
  const auto map = SceneUtils::seachWordMapInfo(SceneUtils::currentMapID());
  // A map without an entry, or with Screen_Display other than 1, draws nobody.
  if (map && map->Screen_Display == 1) SceneUtils::sceneRole()->OSD(push);
}

void SceneMapMediator::onLevelUp(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  std::uint32_t count = 0;
  // The count is read once, as the loop's first part. Each BonusResult is then built from the same
  // stream, so they must be read in order: a count of 2 reads two results, a count of 0 none.
  for (wire::read(body, wire::skip<12>, count); count > 0; --count) {
    BonusResult::readBonusResult(rt::make<BonusResult>(body), role());
  }
  if (const auto player = SceneUtils::currentPlayer()) player->levelUpEffectPlay();
}

void SceneMapMediator::onSearchTownNpc(const rt::Notification& note) {
  // Keeping the target does not start the route; the walk is left to goNPC, which gets the
  // original body. The target stays pending for openWorldmap, should the player reach a town
  // portal.
  route_->keep(RouteTarget::from(note.body));
  window_->goNPC(note.body);
}

void SceneMapMediator::onPortal() {
  // Only a town portal leads to the world map. On other maps the player stays in the scene and
  // goes on to the next group of monsters.
  if (SceneUtils::mapType(SceneUtils::currentMapID()) == SceneUtils::kTownMap) return route_->openWorldmap();
  worldmapHooks().nextInstanceFlag();
  const auto player = SceneUtils::currentPlayer();
  // The point is reset first, because the view is then aligned to the position read from the
  // player.
  player->initPoint();
  window_->gameScene->alignCenterMove(player->position(), 0);
  // Sent last, so that listeners find the player and the view already moved.
  rt::sendNotification(SceneMapNote::BACK_STAGE_MONSTER_SCENE);
}

}  // namespace kesra::scene

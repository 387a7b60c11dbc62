/*
 * Keeps a scene's figures by kind and in drawing order, walks the registered roles to the move
 * layer's targets, and exchanges player positions. Objects are taken in by admit and taken out by
 * dismiss; their callers sort once afterwards, and a timer sorts again as figures walk.
 * SceneMove's event leads to onTarget, which reads the point and pointer states back from that
 * layer. A push goes through OSD, which also decides whether the own position is reported, to
 * showPlayers, which matches the shown players to the records.
 */
#include "world/scene/layer/SceneRole.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "data/model/ClientConfigVO.h"
#include "data/model/event/EventHelper.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/WireMessage.h"
#include "runtime/core/Timer.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/layer/GameSceneEvent.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/role/CMD_MSG_RESTPLAYER_COORD.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/NPC.h"
#include "world/scene/role/OtherPlayer.h"

namespace kesra {
namespace {

using PointerState = SceneMove::PointerState;

/// A child of the role layer, with its keys measured once for the whole sort.
struct Depth {
  bool isSceneObject = false;
  int sort = 0, bottom = 0;
  std::string_view name;
  rt::Ref<rt::Node> node;

  // A child that is no BaseObject keeps the default keys. As false sorts before true, it goes
  // behind all scene objects.
  static Depth of(const rt::Ref<rt::Node>& child) {
    const auto object = child.as<BaseObject>();
    return object ? Depth{true, object->sort, object->sy(), object->name(), child} : Depth{.node = child};
  }
  // Compared from left to right: with equal sort, a bottom edge at 420 is drawn in front of one at
  // 300, but a sort of 1 is in front of both whatever its bottom edge.
  auto keys() const { return std::tie(isSceneObject, sort, bottom, name); }
};

}  // namespace

SceneRole::SceneRole(const rt::Ref<SceneMove>& moveLayer)
    : moveLayer_(moveLayer),
      depthTimer_(rt::every(256ms, {this, &SceneRole::sortByDepth})),
      reportTimer_(rt::make<rt::Timer>(3000ms, rt::Callback<>(this, &SceneRole::reportPosition))) {
  moveLayer->on(MoveLayerEvent::MOVE_TO_POINT, {this, &SceneRole::onTarget});
}

void SceneRole::init() {
  if (currentPlayer_) {
    // The walk ends first, or it would carry the player off the start point again.
    currentPlayer_->stopMove();
    currentPlayer_->initPoint();
  }
  BaseLayer::init();
}

void SceneRole::sceneSize(double width, double height) {
  BaseLayer::sceneSize(width, height);
  size_ = {width, height};
}

// ---- Coming and going

rt::Ref<BaseObject> SceneRole::add(const rt::Ref<BaseObject>& object) {
  admit(object);
  sortByDepth();
  return object;
}

// Files the object under its type and gives it the move layer and its kind's visibility, so a
// newcomer of a hidden kind arrives hidden. There is one own player at a time: a different one
// pushes out the old, while the same one may come again.
void SceneRole::admit(const rt::Ref<BaseObject>& object) {
  Kind& ofObject = kind(object->type());
  if (object->type() == RoleKind::CurrentPlayer) {
    if (currentPlayer_ && currentPlayer_ != object) dismiss(rt::Ref<BaseObject>(currentPlayer_));
    currentPlayer_ = object.cast<CurrentPlayer>();
  } else if (object->type() == RoleKind::OtherPlayer) {
    // The key is what searchOtherPlayer looks up, so it must be the roleID of the record.
    ofObject.objects.pushValue(object, rt::toInt(object->field("roleID")));
  } else {
    ofObject.objects.pushValue(object);
  }
  object->sceneMove = moveLayer_;
  addChild(object);
  object->setVisible(ofObject.visible);
}

void SceneRole::remove(rt::Ref<BaseObject> object) {
  dismiss(object);
  sortByDepth();
}

// The list is chosen by type(), so an object's type must not change while it is in the layer. For
// the own player that list is empty, and resetting currentPlayer_ is what forgets it.
void SceneRole::dismiss(const rt::Ref<BaseObject>& object) {
  if (object == currentPlayer_) currentPlayer_.reset();
  RoleData& objects = kind(object->type()).objects;
  objects.remove(object);
  if (objects.length() == 0) objects.clean();
  object->clear();
  object->detach();
}

rt::Ref<CurrentPlayer> SceneRole::setCurrentPlayer(int imageID, std::optional<rt::Point> point,
                                                   rt::Callback<> onComplete) {
  const auto player = CurrentPlayer::create(imageID, std::move(onComplete));
  if (point) player->setPoint(*point);
  // A player that already stands in this layer is only moved to the point; init and add are for
  // one that is new here.
  if (player->parent() == this) return player;
  player->init();
  add(player);
  return player;
}

rt::Ref<OtherPlayer> SceneRole::addOtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& record) {
  return add(rt::make<OtherPlayer>(record)).cast<OtherPlayer>();
}

rt::Ref<Monsters> SceneRole::addMonster(int battleDataID, std::optional<rt::Point> point, int moveScope) {
  const auto group = rt::make<Monsters>(battleDataID, point, moveScope);
  group->addMouseEvent({.click = {this, &SceneRole::onMonsterClick}});
  add(group);
  return group;
}

rt::Ref<NPC> SceneRole::addNPC(int npcID, rt::Point point, IRole::Reached callback) {
  const auto npc = rt::make<NPC>(npcID, point);
  const auto onClick = [this, callback](const rt::PointerEvent& event) {
    // The own player is looked up at the time of the click, so one that was replaced after the NPC
    // was added still works.
    if (currentPlayer_) event.currentTarget().cast<NPC>()->call(currentPlayer_, callback);
    moveLayer_->tips(false);
  };
  npc->addMouseEvent({.click = {this, onClick}});
  add(npc);
  return npc;
}

void SceneRole::addOtherObject(const rt::Ref<BaseObject>& object, std::optional<rt::Point> point) {
  if (point) object->setPoint(*point);
  add(object);
}

rt::Ref<OtherPlayer> SceneRole::searchOtherPlayer(int roleID) const {
  return objectsOf(RoleKind::OtherPlayer).getValueByDicKey(roleID).as<OtherPlayer>();
}

rt::Ref<NPC> SceneRole::searchNPC(int npcID) const {
  return objectsOf(RoleKind::Npc).searchObject("Npc_ID", npcID).as<NPC>();
}

rt::Ref<Monsters> SceneRole::searchMonster(int battleDataID) const {
  return objectsOf(RoleKind::Monster).searchObject("MonsterData_ID", battleDataID).as<Monsters>();
}

std::vector<rt::Ref<Monsters>> SceneRole::getAllMonster() const {
  std::vector<rt::Ref<Monsters>> groups;
  for (const auto& group : objectsOf(RoleKind::Monster).all()) groups.push_back(group.cast<Monsters>());
  return groups;
}

void SceneRole::callNPC(int npcID, IRole::Reached callback) {
  const auto npc = searchNPC(npcID);
  if (npc && currentPlayer_) npc->call(currentPlayer_, std::move(callback));
}

// An id of 0 takes the whole kind and never looks at the field. Otherwise every match goes, and
// the order is sorted once at the end.
void SceneRole::removeWhere(RoleKind type, std::string_view field, int id) {
  const RoleData& objects = objectsOf(type);
  for (const auto& object : id == 0 ? objects.all() : objects.searchAllObject(field, id)) dismiss(object);
  sortByDepth();
}

void SceneRole::removeMonster(int battleDataID) { removeWhere(RoleKind::Monster, "MonsterData_ID", battleDataID); }

void SceneRole::removeNPC(int npcID) { removeWhere(RoleKind::Npc, "Npc_ID", npcID); }

void SceneRole::removeOhterPlayer(int roleID) { removeWhere(RoleKind::OtherPlayer, "roleID", roleID); }

void SceneRole::removeOther(const rt::Ref<BaseObject>& object) {
  object ? remove(object) : removeWhere(RoleKind::Other, {}, 0);
}

void SceneRole::clear() {
  removeMonster();
  removeNPC();
  removeOhterPlayer();
}

void SceneRole::roleVisible(bool visible, std::string_view key) {
  for (Kind& each : kinds_) {
    if (key != RoleData::kAny && key != each.key) continue;
    each.visible = visible;
    for (const auto& object : each.objects.all()) object->setVisible(visible);
    // The own player is not in its kind's list, so the loop above misses it.
    if (currentPlayer_ && &each == &kind(RoleKind::CurrentPlayer)) currentPlayer_->setVisible(visible);
  }
}

void SceneRole::sortByDepth() {
  std::vector<Depth> order;
  order.reserve(children().size());
  for (const auto& child : children()) order.push_back(Depth::of(child));
  // A stable sort keeps children with equal keys in their present order, so that they do not swap
  // places on each timer tick. Indices are then filled from 0 up, and placing a later child leaves
  // the earlier ones where they are.
  std::ranges::stable_sort(order, {}, &Depth::keys);
  // A child that is in its place already is not touched, so a scene at rest is not redrawn.
  for (int index = 0; index < std::ssize(order); ++index) setChildIndex(order[index].node, index);
}

// ---- Walking

void SceneRole::closeMove(bool closed) {
  walkingClosed_ = closed;
  if (currentPlayer_) currentPlayer_->stopMove();
  // A hidden move layer ignores presses, so no new walk starts from the ground while walking is
  // closed.
  moveLayer_->setVisible(!closed);
  moveLayer_->tips(false);
}

void SceneRole::onTarget() {
  if (walkingClosed_ || moveRoles_.empty()) return moveLayer_->tips(false);
  // Goes over a copy, so a call made from the loop may replace the list. The entries are weak, and
  // a walker that is gone is skipped.
  for (const auto& walker : std::vector(moveRoles_)) {
    if (!walker) continue;
    const rt::Point target = moveLayer_->getMovePoint().value_or(walker->position());
    if (target != walker->position()) {
      walker->move(target, {this, [this, walker] { onArrival(walker); }});
    } else if (moveLayer_->mouseState() == PointerState::Released) {
      // An old state of Released means that no press on the ground came before, so a walk under
      // way is left alone.
      if (moveLayer_->oldState() != PointerState::Released) walker->stopMove();
      moveLayer_->tips(false);
    }
  }
}

// Arriving under a released pointer ends the walk. While the pointer is still down, a new target
// may follow, so the figure keeps its moving animation instead of standing still between two
// targets.
void SceneRole::onArrival(const rt::Ref<BaseObject>& walker) {
  if (moveLayer_->mouseState() == PointerState::Released) {
    walker->stopMove();
    moveLayer_->tips(false);
  } else if (const auto figure = walker.as<Figure>(); figure && figure->character()) {
    if (figure->character()->movieState != UnitGraph::kMoving) figure->character()->move();
  }
}

void SceneRole::onMonsterClick(rt::PointerEvent& event) {
  moveLayer_->tips(false);
  if (walkingClosed_ || !currentPlayer_) return;
  const auto monster = event.target().as<Monster>();
  // A monster's position is relative to its group: one at (-20,15) in a group at (400,300) is
  // walked to at (380,315). A click on another part of the group goes to the pointer.
  const rt::Point target = monster ? monster->position() + event.currentTarget().cast<Monsters>()->position()
                                   : rt::Point{mouseX(), mouseY()};
  currentPlayer_->move(target, {currentPlayer_, &CurrentPlayer::stopMove});
}

// ---- Sharing positions

void SceneRole::startOSD() {
  // Starts from a stopped state and reports at once, not only after the timer's first 3 seconds.
  // Reports go out until a push sets sends_ by its thresholds.
  stopOSD();
  sends_ = displays_ = true;
  reportTimer_->start();
  reportPosition();
}

void SceneRole::stopOSD() {
  sends_ = displays_ = false;
  reportTimer_->stop();
}

void SceneRole::reportPosition() {
  if (!sends_ || !currentPlayer_ || currentPlayer_->position() == currentPlayer_->upSitePoint) return;
  sendRoleCrood(currentPlayer_->position());
}

void SceneRole::sendRoleCrood(rt::Point point) const {
  SceneEvent event(SceneEvent::SEND_COORD);
  // Outside the web build, y carries kTouchMark on top of the scene's y.
  event.point = {point.x, isWebBuild() ? point.y : point.y + CMD_MSG_RESTPLAYER_COORD::kTouchMark};
  EventHelper::getInstance()->dispatch(event);
}

void SceneRole::OSD(const rt::Ref<MessageVO>& push, int limit) {
  if (!displays_) return;
  if (limit > 0) playerLimit_ = limit;

  DataStream& body = wire::body(push);
  std::int64_t vipThreshold = 0, levelThreshold = 0;
  wire::read(body, wire::skip<8>, wire::u32(vipThreshold), wire::u32(levelThreshold), wire::skip<4>);
  const int vip = role()->VIPlevel(), level = role()->level();
  // The level counts only at an equal VIP level. With thresholds 3 and 40, VIP 4 at level 1
  // reports and VIP 3 at level 40 does too, but VIP 3 at level 39 does not.
  sends_ = vip > vipThreshold || (vip == vipThreshold && level >= levelThreshold);
  if (!showsOthers_) return;

  PlayerRecords players;
  wire::read(body, wire::list(players));
  showPlayers(players);
}

// The first pass adds newcomers and rebuilds players whose imageID has changed; the second updates
// those in the push and dismisses the rest. If a role comes twice, its last record counts.
void SceneRole::showPlayers(const PlayerRecords& players) {
  const RoleData& shown = objectsOf(RoleKind::OtherPlayer);
  const int ownID = role()->roleID();
  std::unordered_map<int, rt::Ref<CMD_MSG_RESTPLAYER_COORD>> present;
  for (const auto& record : players) {
    if (record->roleID == ownID) continue;
    present[record->roleID] = record;
    const auto known = searchOtherPlayer(record->roleID);
    if (known && known->record()->imageID == record->imageID) continue;
    if (known) dismiss(known);
    // The limit holds back new figures only. Lowering it does not remove a player whose imageID
    // stays the same.
    if (shown.length() < playerLimit_) admit(rt::make<OtherPlayer>(record));
  }
  for (const auto& object : shown.all()) {
    const auto player = object.cast<OtherPlayer>();
    const auto latest = present.find(player->record()->roleID);
    latest == present.end() ? dismiss(player) : player->update(latest->second);
  }
  sortByDepth();
}

}  // namespace kesra

/*
 * Shows another player from the records the server pushes. The first update creates the picture
 * and places it directly; later ones walk it to the new position and refresh its quality. Name,
 * ranks and aura are filled in when the picture has loaded, from whatever record is held by then.
 * A click passes that record on as a notification.
 */
#include "world/scene/role/OtherPlayer.h"

#include "data/model/ClientConfigVO.h"
#include "runtime/mvc/Notification.h"
#include "world/scene/actor/BaseRole.h"
#include "world/scene/actor/NpcManage.h"
#include "world/scene/role/CMD_MSG_RESTPLAYER_COORD.h"
#include "world/screen/SceneEventType.h"

namespace kesra {
namespace {

constexpr double kOtherPlayerSpeed = 350;
/// How much lower the ground lies in the touch builds.
constexpr int kTouchDrop = 135;

}  // namespace

// Brings both kinds of reported position to one ground level, then to this build's. A marked y of
// 40435 is above 20000, so 40135 comes off and leaves 300; an unmarked 300 stays. The web build
// uses 300, a touch build 435.
rt::Point OtherPlayer::serverPointToLocalPoint(rt::Point point) {
  constexpr int kMark = CMD_MSG_RESTPLAYER_COORD::kTouchMark;
  double y = rt::toInt(point.y);
  if (y > kMark / 2.0) y -= kMark + kTouchDrop;
  return {point.x, isWebBuild() ? y : y + kTouchDrop};
}

OtherPlayer::OtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& record) { record_ = record; }

void OtherPlayer::onMade() {
  Player::onMade();
  // The random delay spreads out the first updates of figures made together. The timer reads the
  // record when it fires, so one that arrived in the meantime is used.
  if (record_) firstUpdate_ = rt::after(500ms * rt::random(), {this, [this] { update(record()); }});
  addMouseEvent({.press = swallow,
                 .release = {this, &OtherPlayer::onRelease},
                 .click = {this, &OtherPlayer::onClick},
                 .move = swallow});
}

rt::Ref<CMD_MSG_RESTPLAYER_COORD> OtherPlayer::record() const { return record_.as<CMD_MSG_RESTPLAYER_COORD>(); }

rt::Value OtherPlayer::field(std::string_view name) const {
  return record_ && name == "roleID" ? rt::Value(record()->roleID) : rt::Value();
}

void OtherPlayer::update(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& latest) {
  const auto picture = character().as<BaseRole>();
  // A picture that is still loading takes its aura when it comes.
  if (picture && picture->isLoaded()) setRoleEffect(latest->gangjinType);
  // Stored before `appear`, which takes the skin and position from the held record.
  record_ = latest;
  if (picture) {
    picture->dataDic.set("data", latest);
    picture->setRoleData(latest->quality);
    move(serverPointToLocalPoint(latest->point()));
  } else {
    appear();
  }
  // Both branches leave a character in place, so this needs no check.
  character()->setName(std::to_string(latest->roleID));
}

void OtherPlayer::appear() {
  const auto picture = rt::make<BaseRole>(record()->skinID());
  setCharacter(picture);
  setPoint(serverPointToLocalPoint(record()->point()));
  picture->checkOnComplte({this, &OtherPlayer::onCharacterLoaded});
}

void OtherPlayer::onCharacterLoaded() {
  // The record is read now rather than captured when loading began, so updates that came during
  // loading count.
  const auto held = record();
  character()->setRoleName(held->roleName, NpcManage::getInstance()->seachPartnerData(held->skinID()));
  character()->setRoleData(held->quality);
  setWorldRank(held->worldRank);
  setRoleRankName(held->militaryRank);
  setRoleEffect(held->gangjinType);
}

void OtherPlayer::move(rt::Point point, rt::Callback<> onComplete, std::optional<double> speed) {
  // A push that repeats the current position starts no walk, and `onComplete` does not run for it.
  if (point != position()) walkAndRest(point, std::move(onComplete), speed.value_or(kOtherPlayerSpeed));
}

void OtherPlayer::call(const rt::Ref<BaseObject>& role, Reached callback) {
  Player::call(role, std::move(callback));
  beApproached(role, {this, [this] { callBack_(rt::toInt(field("roleID"))); }});
}

void OtherPlayer::clear() {
  // Both the timer and the picture's completion callback are taken back, so neither brings a
  // cleared figure back to life.
  rt::cancel(firstUpdate_);
  if (const auto picture = character().as<BaseRole>()) picture->checkOnComplte({});
  Player::clear();
}

void OtherPlayer::onRelease(rt::PointerEvent& event) {
  event.stopPropagation();
  hideMarkers();
}

void OtherPlayer::onClick(rt::PointerEvent& event) {
  onRelease(event);
  rt::sendNotification(SceneEventType::CALL_OTHER_PLAYERS, record_);
}

}  // namespace kesra

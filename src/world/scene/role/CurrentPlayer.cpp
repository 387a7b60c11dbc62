/*
 * Builds the user's own figure at most once for each stored partner id: `create` hands back the
 * one kept in ModelLocator or makes, initialises and stores a new one. The picture goes up first;
 * name, rank, world rank and aura follow when it has loaded, and quality and military rank then
 * stay bound to the role record. For a walk, the pose is started here and the displacement is left
 * to the base class.
 */
#include "world/scene/role/CurrentPlayer.h"

#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/MovieClip.h"
#include "world/scene/actor/BaseRole.h"
#include "world/scene/actor/NpcManage.h"

namespace kesra {
namespace {

constexpr double kOwnPlayerSpeed = 300;

}  // namespace

rt::Ref<CurrentPlayer> CurrentPlayer::create(int partnerID, rt::Callback<> onComplete) {
  const std::string key = ModelKey::CURRENT_PLAYER_PREFIX + std::to_string(partnerID);
  if (const auto kept = ModelLocator::getInstance()->getVO(key).as<CurrentPlayer>()) {
    // Unlike quality and rank, the aura has no binding, so a kept figure catches up with the
    // record here. An unchanged type costs nothing.
    kept->setRoleEffect(role()->gangjinType);
    onComplete();
    return kept;
  }
  const auto player = rt::make<CurrentPlayer>(partnerID, std::move(onComplete));
  // `init` uses the character that `onMade` puts in place, so it has to wait until the object is
  // made.
  player->init();
  ModelLocator::getInstance()->setVO(key, player);
  return player;
}

void CurrentPlayer::onMade() {
  Player::onMade();
  record_ = role();
  // The name is the last key of the depth order among figures whose feet are level.
  setName(role()->roleName());
  const auto picture = rt::make<BaseRole>(partnerID_);
  setCharacter(picture);
  picture->checkOnComplte({this, &CurrentPlayer::onCharacterLoaded});
}

void CurrentPlayer::onCharacterLoaded() {
  CMD_MSG_ROLE_DATA& own = *role();
  character()->setRoleName(own.roleName(), NpcManage::getInstance()->seachPartnerData(partnerID_));
  own.quality.bind({this, &CurrentPlayer::showQuality});
  own.militaryRank.bind({this, &Player::setRoleRankName});
  setWorldRank(own.worldRank);  // The record announces no change of this one.
  setRoleEffect(own.gangjinType);
  onComplete_();
}

void CurrentPlayer::showQuality(std::uint32_t quality) { character()->setRoleData(static_cast<int>(quality)); }

void CurrentPlayer::init() {
  // A clip that already has a parent stays where it is, so a repeated call does not add it twice.
  const auto& clip = character()->unitMC;
  if (clip && !clip->parent()) character()->addChild(clip);
  character()->wait();
  character()->inuse = true;
  character()->isIning();
}

rt::Value CurrentPlayer::field(std::string_view name) const {
  return name == "roleID" ? rt::Value(role()->roleID()) : rt::Value();
}

void CurrentPlayer::initPoint(std::optional<rt::Point> point) {
  // Called without a point, it returns the figure to the last start point; if none was ever given,
  // the figure stays put.
  if (point) initPoint_ = point;
  if (initPoint_) setPoint(*initPoint_);
}

void CurrentPlayer::move(rt::Point point, rt::Callback<> onComplete, std::optional<double> speed) {
  // The start is noted before the walk changes the position. The base `move` sets no pose, so
  // `strideToward` does.
  upSitePoint = position();
  strideToward(point);
  Player::move(point, std::move(onComplete), speed.value_or(kOwnPlayerSpeed));
}

void CurrentPlayer::stopMove() {
  character()->wait();
  Player::stopMove();
}

void CurrentPlayer::searchRouteAndMove(const rt::Ref<BaseObject>& object, rt::Callback<> onComplete,
                                       std::optional<double> speed) {
  move(object->position(), std::move(onComplete), speed);
}

void CurrentPlayer::dirct(int direction) { character()->face(direction); }

}  // namespace kesra

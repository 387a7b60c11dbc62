/*
 * Follows one player's place and keeps it out of a band across the middle of the scene. hitRec
 * drops the earlier binding before it takes the new player, whom the shared instance holds only
 * weakly.
 */
#include "modules/timedevent/view/HitRectangle.h"

#include <cmath>

#include "runtime/core/App.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/role/CurrentPlayer.h"

namespace kesra::timedevent {
namespace {

constexpr double kHalfWidthLeft = 235, kWidth = 435;

}  // namespace

rt::Ref<HitRectangle> HitRectangle::getInstance() { return &rt::instance<HitRectangle>(); }

void HitRectangle::hitRec(const rt::Ref<CurrentPlayer>& player, rt::Callback<> reach, rt::Callback<> back,
                          bool attacker) {
  removeBind();
  const auto scene = SceneUtils::gameScene();
  const double width = scene ? scene->width() : 0, height = scene ? scene->height() : 0;
  // A scene 2000 wide gives 1000 - 235 = 765 as the left edge and 765 + 435 = 1200 as the right
  // one.
  band_ = {std::trunc(width / 2) - kHalfWidthLeft, 0, kWidth, height};
  reach_ = std::move(reach);
  back_ = std::move(back);
  attacker_ = attacker;
  player_ = player;
  if (player) player->place.bind({this, &HitRectangle::onMoved});
}

void HitRectangle::removeBind() {
  if (const auto player = player_.lock()) player->place.unbind({this, &HitRectangle::onMoved});
  player_ = nullptr;
}

void HitRectangle::onMoved(const rt::Point& current, const rt::Point&) {
  const auto player = player_.lock();
  if (!player) return;
  const double x = current.x, left = band_.x, right = band_.right();
  // Both comparisons are strict, so a player standing exactly on its edge counts neither as
  // entering the band nor as going back.
  if (left < x && x < right) {
    player->stopMove();
    player->setX(attacker_ ? left : right);
    if (reach_) reach_();
  } else if (attacker_ ? x < left : x > right) {
    if (back_) back_();
  }
}

}  // namespace kesra::timedevent

/*
 * Throws a sprite up and sideways, lets it fall to a floor, bounce and fade, then removes it and
 * reports back through the callback. `onMade` starts the per-frame `step`, which runs until the
 * sprite is transparent and `finish` stops it.
 */
#include "ui/motion/ParaCurveHelp.h"

#include <cmath>

#include "runtime/core/Clock.h"

namespace kesra {
namespace {

constexpr double kBounceShare = 0.2;
/// While the goods rise or fall more slowly than this, they fade.
constexpr double kRestingSpeed = 0.05;
constexpr double kFadePerFrame = 0.05;

/// 0.00 to 0.20.
double randomPush() { return rt::roundHalfUp(rt::random() * 20) / 100; }

}  // namespace

ParaCurveHelp::ParaCurveHelp(rt::Ref<Sprite> goods, int goodsCount, std::string goodsName, Landed landed, int indexNum)
    : goods_(std::move(goods)),
      floor_(goodsCount == 1 ? 270 : 250),
      goodsName_(std::move(goodsName)),
      indexNum_(indexNum),
      landed_(std::move(landed)) {}

void ParaCurveHelp::onMade() {
  Graph::onMade();
  speed_.y = -(0.25 + randomPush());
  speed_.x = 0.02 + randomPush();
  lastStepMs_ = rt::elapsedMs();
  // Keeps the object alive while it animates; `finish` releases it.
  rt::keep(this);
  on(rt::EnterFrame, {this, &ParaCurveHelp::step});
}

void ParaCurveHelp::step() {
  const double now = rt::elapsedMs();
  // Speeds are per millisecond, so the path follows elapsed time, whereas the fade advances by
  // frame.
  const double dt = now - std::exchange(lastStepMs_, now);
  speed_.y += gravity * dt;
  goods_->setPosition(goods_->position() + speed_ * dt);
  if (goods_->y() >= floor_) {
    goods_->setY(floor_);
    // Landing at 0.5 sends the goods back up at 0.1 and ends the sideways motion.
    speed_ = {0, speed_.y * -kBounceShare};
  }
  if (std::abs(speed_.y) >= kRestingSpeed) return;
  goods_->setAlpha(goods_->alpha() - kFadePerFrame);
  if (goods_->alpha() <= 0) finish();
}

void ParaCurveHelp::finish() {
  off(rt::EnterFrame, {this, &ParaCurveHelp::step});
  rt::release(this);
  goods_->removeFromParent();
  landed_(this, goodsName_, indexNum_);
}

}  // namespace kesra

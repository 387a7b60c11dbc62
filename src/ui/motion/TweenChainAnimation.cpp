/*
 * Loops a list of tween steps on one node: `play` starts the step at `index_`, and the end of its
 * tween calls `advance`, which moves the index on and calls `play` again. `stop` leaves the index
 * alone, so a later `play` begins the same step anew.
 */
#include "ui/motion/TweenChainAnimation.h"

#include "runtime/display/Node.h"

namespace kesra {
namespace {

using Goal = rt::TweenGoal;
constexpr std::optional<double> Goal::*kPlainProperties[] = {
    &Goal::x,      &Goal::y,      &Goal::z,        &Goal::width,     &Goal::height,
    &Goal::scaleX, &Goal::scaleY, &Goal::rotation, &Goal::rotationY, &Goal::alpha};

}  // namespace

rt::Ref<TweenChainAnimation> TweenChainAnimation::create(const rt::Ref<rt::Node>& target) {
  return rt::make<TweenChainAnimation>(target);
}

TweenChainAnimation::TweenChainAnimation(const rt::Ref<rt::Node>& target) : target_(target) {}

rt::Ref<rt::Node> TweenChainAnimation::getTarget() const { return target_.lock(); }

void TweenChainAnimation::addData(rt::Seconds duration, const rt::TweenGoal& values) {
  steps_.push_back({duration, values});
  const rt::TweenGoal present = rt::currentValues(*target_, values);
  // The first value found for a property stays: if x is 10 at the first step that moves it, later
  // steps leave the remembered 10 alone.
  for (const auto property : kPlainProperties) {
    if (!(oldValues_.*property)) oldValues_.*property = present.*property;
  }
}

void TweenChainAnimation::play() {
  if (steps_.empty() || !target_) return;
  // Without this a second `play` would leave two tweens pulling at the target.
  stop();
  const Step& step = steps_[index_];
  running_ = rt::tween(getTarget(), step.duration, step.values, {.onComplete = {this, &TweenChainAnimation::advance}});
}

void TweenChainAnimation::advance() {
  // Three steps give 0, 1, 2, 0. `play` starts no tween for an empty list, so the divisor is at
  // least 1 here.
  index_ = (index_ + 1) % steps_.size();
  play();
}

void TweenChainAnimation::stop() {
  if (running_) std::exchange(running_, nullptr)->kill();
}

void TweenChainAnimation::reset() {
  stop();
  if (target_) rt::tween(getTarget(), 0.5s, oldValues_);
  index_ = 0;
}

}  // namespace kesra

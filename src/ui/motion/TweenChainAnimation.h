#pragma once

#include <vector>

#include "runtime/tween/Tween.h"

namespace kesra {

/// Tweens one node through a list of steps, round and round. A playing chain keeps itself and its target alive, so
/// its window stops it on closing.
class TweenChainAnimation : public rt::Object {
 public:
  static rt::Ref<TweenChainAnimation> create(const rt::Ref<rt::Node>& target);
  explicit TweenChainAnimation(const rt::Ref<rt::Node>& target);

  /// Appends a step, and remembers for `reset` the present value of each plain property that is new to the chain.
  void addData(rt::Seconds duration, const rt::TweenGoal& values);
  /// Replaces the remembered values, as a chain that moves a filter must.
  void setOldValue(const rt::TweenGoal& values) { oldValues_ = values; }
  rt::Ref<rt::Node> getTarget() const;

  /// Plays the present step from where the target is now.
  void play();
  void stop();
  /// Stops, tweens back to the remembered values and returns to the first step.
  void reset();

 private:
  struct Step {
    rt::Seconds duration;
    rt::TweenGoal values;
  };

  void advance();

  rt::Weak<rt::Node> target_;
  std::vector<Step> steps_;
  std::size_t index_ = 0;
  rt::TweenGoal oldValues_;
  rt::Weak<rt::Tween> running_;
};

}  // namespace kesra

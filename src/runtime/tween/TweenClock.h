#pragma once

#include <unordered_map>
#include <vector>

#include "runtime/tween/Tween.h"

namespace rt {

/// The app's running tweens, stepped at the start of each frame in the order of their making.
class TweenClock : public Object {
 public:
  TweenClock();

  void add(const Ref<Tween>& tween);
  void forget(const Tween& tween);
  /// Copies, so that the caller may end tweens as it walks.
  std::vector<Ref<Tween>> all() const { return running_; }
  std::vector<Ref<Tween>> of(const Ref<Object>& target) const;

 private:
  void step();

  std::vector<Ref<Tween>> running_;
  std::unordered_map<const Object*, std::vector<Ref<Tween>>> byTarget_;
};

}  // namespace rt

#pragma once

#include <vector>

#include "engine/animation/IAnimatable.h"
#include "runtime/core/Object.h"

namespace kesra {

/// The animation clock. It keeps an object alive until that is removed, completes, or fails to advance.
class Juggler : public rt::Object, public IAnimatable {
 public:
  /// An object that is added twice is advanced twice a frame.
  void add(const rt::Ref<IAnimatable>& object);
  /// Removes every occurrence.
  void remove(const rt::Ref<IAnimatable>& object);
  void purge() { objects_.clear(); }

  int length() const { return static_cast<int>(objects_.size()); }
  double elapsedTime() const { return elapsedTime_; }

  /// Advances the objects that are on the clock when the pass begins, whatever is added or removed meanwhile.
  void advanceTime(double seconds) override;
  bool isComplete() const override { return false; }

 private:
  void drop(const rt::Ref<IAnimatable>& failed);

  std::vector<rt::Ref<IAnimatable>> objects_;
  double elapsedTime_ = 0;
};

}  // namespace kesra

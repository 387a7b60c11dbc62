#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Timer;
}

namespace kesra {

/// The gesture that shows a tip on a touch screen: a finger that stays down for half a second.
class HoldWatch : public rt::Object {
 public:
  /// `onLifted` runs at every release and every click on the stage, held or not.
  HoldWatch(rt::Callback<> onHeld, rt::Callback<> onLifted);

  /// A hold that is being timed goes on.
  void press();
  /// Ends the watch for good.
  void dispose();

  /// Where a tip of that size goes: the middle of the half of the view that the finger is not in.
  static rt::Point awayFromFinger(rt::Size size);

 protected:
  void onMade() override;

 private:
  void held();
  void lifted();

  const rt::Ref<rt::Timer> iphoneTimer;
  rt::Callback<> onHeld_, onLifted_;
};

}  // namespace kesra

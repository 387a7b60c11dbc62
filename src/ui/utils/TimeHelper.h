#pragma once

#include "runtime/core/Callback.h"

namespace kesra {

/// Counts down in steps on the frame loop, calling back once per step. Times are in milliseconds.
class TimeHelper : public rt::Object {
 public:
  struct Step {
    /// The time left; 0 or below at the last step.
    double sunTime = 0;
  };

  /// Restarts a running count.
  void start(double countDown, int gap = 1000);
  void setCallBack(rt::Callback<void(const Step&)> callback) { callback_ = std::move(callback); }
  rt::Ref<TimeHelper> stop();

 private:
  void onFrame();

  rt::Callback<void(const Step&)> callback_;
  double sunTime_ = 0;
  int gap_ = 0;
  double lastStepMs_ = 0;
  /// How late the last step came, which the next one makes up for.
  double carry_ = 0;
};

}  // namespace kesra

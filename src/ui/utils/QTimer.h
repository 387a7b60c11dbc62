#pragma once

#include "runtime/core/Callback.h"

namespace rt {
class Timer;
}

namespace kesra {

/// A countdown clock in milliseconds. It calls its function every `calltime` while time is left, and once more when
/// the time is used up. While it runs it needs no handle and keeps the function's owner alive.
class QTimer : public rt::Object {
 public:
  /// A clock that is not yet started.
  static rt::Ref<QTimer> Create(rt::Callback<> function, double total = 0, int calltime = 1000);

  /// Counts down from the total, also when it is already running.
  rt::Ref<QTimer> Start();
  rt::Ref<QTimer> Stop();
  /// For the next start only.
  rt::Ref<QTimer> SetTotal(double total);

  /// The time left: 0 or below during the last call, and 0 after it.
  double GetCurrent() const { return current_; }
  double GetTotal() const { return total_; }

 private:
  void tick();

  rt::Callback<> function_;
  rt::Ref<rt::Object> keptOwner_;
  rt::Ref<rt::Timer> timer_;
  double total_ = 0;
  double current_ = 0;
  int calltime_ = 0;
  double sinceCall_ = 0;
  double lastTickMs_ = 0;
};

}  // namespace kesra

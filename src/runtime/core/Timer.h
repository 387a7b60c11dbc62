#pragma once

#include <cstdint>

#include "runtime/core/Callback.h"
#include "runtime/core/Clock.h"

namespace rt {

/// Names a pending `after`. Dropping it cancels nothing.
struct TimerId {
  double dueMs = 0;
  std::uint64_t serial = 0;
  bool operator==(const TimerId&) const = default;
};

/// Runs the task once, in a later turn even without a delay. Keeps its owner alive until then.
TimerId after(Millis delay, Callback<> task);
/// Does nothing for a task that ran, or for an id that was never set.
void cancel(TimerId id);

/// Ticks at an interval, `repeatCount` times or (0) for ever. While it runs it needs no handle; it stops by itself
/// once the owners of its callbacks are gone. A timer with an end keeps those owners alive until then.
class Timer : public Object {
 public:
  explicit Timer(Millis interval, Callback<> tick = {}, int repeatCount = 0);

  Callback<> onTick;
  /// Follows the last tick.
  Callback<> onComplete;
  int repeatCount = 0;

  /// Does nothing while running.
  void start();
  /// Keeps the count, so that `start` goes on with the remaining ticks.
  void stop();
  /// Stops, and sets the count to 0.
  void reset();

  bool running() const { return running_; }
  int currentCount() const { return currentCount_; }
  Millis interval() const { return interval_; }
  /// A running timer starts its present interval anew.
  void setInterval(Millis interval);

 private:
  void schedule(double fromMs);
  void tick();

  Millis interval_;
  TimerId next_;
  Ref<Object> keptOwner_;
  int currentCount_ = 0;
  bool running_ = false;
};

/// A started timer without an end.
Ref<Timer> every(Millis interval, Callback<> tick);

}  // namespace rt

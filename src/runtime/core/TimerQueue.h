#pragma once

#include <map>
#include <utility>

#include "runtime/core/Timer.h"

namespace rt {

/// The app's pending one-shot tasks, by due time and then in order of asking.
class TimerQueue {
 public:
  TimerId add(double dueMs, Callback<> task);
  void remove(TimerId id);
  /// Tasks added meanwhile wait for the next call.
  void runDue(double nowMs);
  /// Infinity when nothing is pending.
  double nextDueMs() const;

 private:
  struct Pending {
    Callback<> task;
    Ref<Object> owner;
  };
  std::map<std::pair<double, std::uint64_t>, Pending> pending_;
  std::uint64_t lastSerial_ = 0;
};

}  // namespace rt

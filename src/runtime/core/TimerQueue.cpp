/*
 * Keeps one-shot tasks in a map sorted by due time and then serial, so `runDue` can take them from
 * the front.
 */
#include "runtime/core/TimerQueue.h"

#include <limits>

#include "runtime/core/Log.h"

namespace rt {

TimerId TimerQueue::add(double dueMs, Callback<> task) {
  Ref<Object> owner = task.owner();
  pending_.emplace(std::pair(dueMs, ++lastSerial_), Pending{std::move(task), std::move(owner)});
  return {dueMs, lastSerial_};
}

void TimerQueue::remove(TimerId id) { pending_.erase({id.dueMs, id.serial}); }

void TimerQueue::runDue(double nowMs) {
  const std::uint64_t newest = lastSerial_;
  while (!pending_.empty()) {
    const auto [dueMs, serial] = pending_.begin()->first;
    if (dueMs > nowMs || serial > newest) break;
    // Taken out before it runs, so the task may add or remove entries while its callback and owner
    // stay alive here.
    const auto entry = pending_.extract(pending_.begin());
    guarded("timer", entry.mapped().task);
  }
}

double TimerQueue::nextDueMs() const {
  return pending_.empty() ? std::numeric_limits<double>::infinity() : pending_.begin()->first.first;
}

}  // namespace rt

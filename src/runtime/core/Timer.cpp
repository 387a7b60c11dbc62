#include "runtime/core/Timer.h"

#include <algorithm>

#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/core/TimerQueue.h"
#include "runtime/host/Host.h"

namespace rt {
namespace {

/// Also what a negative or NaN delay becomes. Above 0, so that a task that re-arms itself cannot stop the clock.
constexpr double kShortestDelayMs = 1;

double delayMs(Millis delay) { return std::max(kShortestDelayMs, delay.count()); }

}  // namespace

TimerId after(Millis delay, Callback<> task) {
  return instance<TimerQueue>().add(host().elapsedMs() + delayMs(delay), std::move(task));
}

void cancel(TimerId id) {
  if (id.serial != 0 && App::find()) instance<TimerQueue>().remove(id);
}

Timer::Timer(Millis interval, Callback<> tick, int repeats)
    : onTick(std::move(tick)), repeatCount(repeats), interval_(interval) {}

void Timer::start() {
  if (std::exchange(running_, true)) return;
  if (repeatCount > 0) keptOwner_ = onComplete ? onComplete.owner() : onTick.owner();
  schedule(host().elapsedMs());
}

void Timer::stop() {
  running_ = false;
  keptOwner_.reset();
  cancel(std::exchange(next_, {}));
}

void Timer::reset() {
  stop();
  currentCount_ = 0;
}

void Timer::setInterval(Millis interval) {
  interval_ = interval;
  if (running_) schedule(host().elapsedMs());
}

void Timer::schedule(double fromMs) {
  cancel(next_);
  next_ = instance<TimerQueue>().add(fromMs + delayMs(interval_), {this, &Timer::tick});
}

void Timer::tick() {
  if (!onTick && !onComplete) return stop();
  // Counted from when the tick was due, so that a countdown does not drift; ticks that were missed are dropped.
  const double now = host().elapsedMs();
  schedule(now - next_.dueMs < delayMs(interval_) ? next_.dueMs : now);

  ++currentCount_;
  guarded("timer", onTick);
  if (repeatCount > 0 && currentCount_ >= repeatCount) {
    stop();
    onComplete();
  }
}

Ref<Timer> every(Millis interval, Callback<> tick) {
  auto timer = make<Timer>(interval, std::move(tick));
  timer->start();
  return timer;
}

}  // namespace rt

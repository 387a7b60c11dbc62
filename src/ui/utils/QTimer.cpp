/*
 * Counts down by measured time rather than by number of ticks, so late ticks do not stretch the
 * total. Start takes a reference to the clock itself and Stop gives it back, once per run.
 */
#include "ui/utils/QTimer.h"

#include "runtime/core/Log.h"
#include "runtime/core/Timer.h"

namespace kesra {

rt::Ref<QTimer> QTimer::Create(rt::Callback<> function, double total, int calltime) {
  auto clock = rt::make<QTimer>();
  clock->function_ = std::move(function);
  clock->total_ = total;
  clock->calltime_ = calltime;
  return clock;
}

rt::Ref<QTimer> QTimer::Start() {
  current_ = total_;
  sinceCall_ = 0;
  lastTickMs_ = rt::elapsedMs();
  if (!timer_) {
    timer_ = rt::every(20ms, {this, &QTimer::tick});
    keptOwner_ = function_.owner();
    rt::keep(this);
  }
  return this;
}

rt::Ref<QTimer> QTimer::Stop() {
  // Holds the clock through the release below, which may drop the last other reference.
  const rt::Ref<QTimer> self = this;
  if (timer_) {
    std::exchange(timer_, nullptr)->stop();
    keptOwner_.reset();
    rt::release(this);
  }
  return self;
}

rt::Ref<QTimer> QTimer::SetTotal(double total) {
  total_ = total;
  return this;
}

void QTimer::tick() {
  const double now = rt::elapsedMs();
  const double elapsed = now - std::exchange(lastTickMs_, now);
  current_ -= elapsed;
  if (!(current_ > 0)) {
    // A failing last call must not come again on every tick.
    rt::guarded("countdown", function_);
    current_ = 0;
    Stop();
    return;
  }
  sinceCall_ += elapsed;
  if (sinceCall_ >= calltime_) {
    // Any overshoot is dropped, not carried into the next interval.
    sinceCall_ = 0;
    function_();
  }
}

}  // namespace kesra

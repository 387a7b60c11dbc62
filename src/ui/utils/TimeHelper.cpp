/*
 * Runs a countdown on the frame loop: start() registers onFrame(), which takes one gap off the
 * time left per step, calls back, and unregisters itself once nothing is left.
 */
#include "ui/utils/TimeHelper.h"

#include "engine/FZObj.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

namespace kesra {

void TimeHelper::start(double countDown, int gap) {
  lastStepMs_ = rt::elapsedMs();
  if (sunTime_ == 0) carry_ = 0;
  sunTime_ = countDown;
  gap_ = gap;
  stop();
  FZObj::getInstance()->addFrameHandler({this, &TimeHelper::onFrame});
}

rt::Ref<TimeHelper> TimeHelper::stop() {
  FZObj::getInstance()->removeFrameHandler({this, &TimeHelper::onFrame});
  return this;
}

void TimeHelper::onFrame() {
  const double now = rt::elapsedMs();
  const double sinceStep = now - lastStepMs_;
  if (sinceStep + carry_ < gap_) return;
  carry_ = sinceStep - gap_;
  lastStepMs_ = now;
  sunTime_ -= gap_;
  rt::guarded("countdown", [this] { callback_({sunTime_}); });
  // Tested after the callback, so a count that the callback restarts with a positive time keeps
  // running.
  if (!(sunTime_ > 0)) stop();
}

}  // namespace kesra

/*
 * Projects the server's clock from two readings taken at one moment, works out what is left of the
 * period, and then lets a frame handler subtract the local time that passes. Each frame announces
 * either a new text or the end.
 */
#include "ui/utils/CountDown.h"

#include "data/model/ServerClock.h"
#include "engine/FZObj.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/core/Clock.h"
#include "ui/utils/DataHelper.h"

namespace kesra {

CountDown::CountDown() : currentServerTime(serverNow()), flashStartTime(rt::elapsedMs()) {}

void CountDown::start() {
  lastFrameMs_ = rt::elapsedMs();
  const double serverTime = currentServerTime + (lastFrameMs_ - flashStartTime);
  const double elapsed = serverTime - countDownStartTime;
  ValtekDebug::log("From Local:", serverTime, flashStartTime);
  if (elapsed >= totalTime) {
    diff = 0;
    complete();
    return;
  }
  remainTime = totalTime - elapsed;
  stop();
  FZObj::getInstance()->addFrameHandler({this, &CountDown::onFrame});
}

void CountDown::stop() { FZObj::getInstance()->removeFrameHandler({this, &CountDown::onFrame}); }

void CountDown::reset() {
  stop();
  start();
}

void CountDown::onFrame() {
  const double now = rt::elapsedMs();
  // The exchange stores this frame's time as the base for the next, so only the gap since the last
  // frame is taken off.
  remainTime -= now - std::exchange(lastFrameMs_, now);
  diff = remainTime;
  if (diff > 0) {
    diffStr = DataHelper::convetTimeNumToString(diff);
    emit(INTERVAL_TIME);
  } else {
    complete();
  }
}

void CountDown::complete() {
  // The handler goes before the event, so a listener may call start again without losing its new
  // registration.
  stop();
  diffStr.clear();
  emit(INTERVAL_COMPLETE);
}

}  // namespace kesra

/*
 * Times a press with a single half-second timer: press() starts it, its tick runs held(), and a
 * release or click anywhere on the stage runs lifted(); both reset the timer before they run their
 * callback.
 */
#include "ui/tips/HoldWatch.h"

#include "engine/FZObj.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace kesra {

HoldWatch::HoldWatch(rt::Callback<> onHeld, rt::Callback<> onLifted)
    : iphoneTimer(rt::make<rt::Timer>(500ms)), onHeld_(std::move(onHeld)), onLifted_(std::move(onLifted)) {}

void HoldWatch::onMade() {
  iphoneTimer->onTick = {this, &HoldWatch::held};
  rt::stage()->on(rt::Release, {this, &HoldWatch::lifted});
  rt::stage()->on(rt::Click, {this, &HoldWatch::lifted});
}

void HoldWatch::press() { iphoneTimer->start(); }

void HoldWatch::dispose() {
  iphoneTimer->reset();
  rt::stage()->offAll(this);
}

void HoldWatch::held() {
  iphoneTimer->reset();
  onHeld_();
}

void HoldWatch::lifted() {
  iphoneTimer->reset();
  onLifted_();
}

rt::Point HoldWatch::awayFromFinger(rt::Size size) {
  const auto engine = FZObj::getInstance();
  const double half = engine->stageWidth / 2;
  // On a view 800 wide that starts at 0, a finger at 500 is past 400, so a tip 200 wide gets x
  // 100.
  const bool fingerRight = rt::stage()->pointerPosition().x - engine->viewPort.x > half;
  return {(fingerRight ? 0 : half) + (half - size.width) / 2, (engine->stageHeight - size.height) / 2};
}

}  // namespace kesra

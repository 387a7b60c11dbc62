/*
 * Shows an arrow that loads once, sits at the right edge and blinks while the player is idle.
 * Repeating timers start the blinks, and a press on the stage ends the timers.
 */
#include "world/effect/GO.h"

#include "engine/FZObj.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "ui/utils/DisplayHelper.h"
#include "world/effect/EffectHelper.h"

namespace kesra {

GO::GO() {
  setName("goArrow");
  setMouseEnabled(false);
  setMouseChildren(false);
}

void GO::initUI() {
  if (std::exchange(isInit_, true)) return;
  // The arrow has no size until it has loaded, so it is placed from the callback.
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(this, "images/mcFiles/go", PreloadVO::kAnimation, {this, &GO::moveToEdge}));
}

void GO::moveToEdge() {
  const auto engine = FZObj::getInstance();
  setPosition(engine->stageWidth - width(), engine->stageHeight / 2 - height() / 2);
}

void GO::startNoMouseDownTime() {
  if (!isOnStage()) return;
  // Repeated calls each add a timer, hence the list; one press stops them all.
  idleTimers_.push_back(rt::every(10s, {this, &GO::playEffect}));
  rt::stage()->on(rt::Press, {this, &GO::stopBlinking});
}

void GO::stopBlinking() {
  // A blink already running is timed by the icon effect and plays out.
  for (const auto& timer : std::exchange(idleTimers_, {})) timer->stop();
  rt::stage()->off(rt::Press, {this, &GO::stopBlinking});
}

void GO::playEffect() { EffectHelper::icoEffect()->setFlash(this, {.speed = 0.08s, .time = 2s}); }

}  // namespace kesra

/*
 * Moves the light as a countdown of single steps driven by the frame handler. startPlay works out
 * how many advances lead from the lit slot to the prize, step makes them with growing pauses near
 * the end, and stopPlay gives the window back, plays the result clip and announces the end. The
 * frame handler runs from the ready event until release, between spins too, because it also hides
 * the finished clip.
 */
#include "modules/turnplate/view/component/executor/TurnPlateWndRunningExecutor.h"

#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "modules/turnplate/view/events/TurnPlateEvent.h"
#include "runtime/core/Clock.h"

namespace kesra::turnplate {
namespace {

constexpr int kFewestTurns = 6, kTurnChoices = 3;
/// The clip's first frame is a blank one.
constexpr int kResultClipStart = 1;

}  // namespace

using Running = TurnPlateWndRunningExecutor;

Running::TurnPlateWndRunningExecutor(const rt::Ref<TurnPlateWnd>& window) : Executor(window) {
  window->on(TurnPlateEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &Running::onReady});
}

void Running::onReady() {
  // Puts all lights into a definite state, with just the starting slot lit, before any spin.
  light(lit_);
  FZObj::getInstance()->addFrameHandler({this, &Running::onFrame});
}

void Running::release() {
  FZObj::getInstance()->removeFrameHandler({this, &Running::onFrame});
  if (const auto& clip = window_->m_luckyWin_turnPlateMC) FZObj::getInstance()->mJuggler->remove(clip);
  Executor::release();
}

void Running::startPlay(int slot) {
  running_ = true;
  wait_ = 0;
  const int turns = kFewestTurns + rt::randomBelow(kTurnChoices);
  // From slot 0 to slot 5 with six turns this is 5 + 72 - 0 - 1 = 76. The spin ends when the count
  // falls below zero, after 77 advances, and 77 modulo 12 is 5. Starting from the lit slot is what
  // makes the light land on the prize in every spin.
  remaining_ = slot + TurnPlateWnd::kSlots * turns - lit_ - 1;
  if (const auto& start = window_->m_luckyWin_circleStart) start->setDisabled(true);
  if (const auto& mask = window_->m_DisableMask) mask->setVisible(true);
}

void Running::onFrame() {
  step();
  step();
  // The extra step in about half the frames makes the pace slightly uneven.
  if (rt::random() < 0.5) step();
}

void Running::step() {
  if (running_) {
    const bool due = wait_ < 0;
    --wait_;
    if (due) {
      light((lit_ + 1) % TurnPlateWnd::kSlots);
      // A negative wait lets the very next step advance. With 16 remaining the wait is 0, which
      // costs one idle step; with 1 remaining it is 15, which costs sixteen.
      wait_ = kSlowSlots - remaining_;
      if (--remaining_ < 0) stopPlay();
    }
  }
  const auto& clip = window_->m_luckyWin_turnPlateMC;
  if (clip && !clip->isPlaying()) clip->setVisible(false);
}

void Running::light(int slot) {
  lit_ = slot;
  for (int each = 0; each < TurnPlateWnd::kSlots; ++each) {
    if (const auto& lamp = window_->m_StateImageList[each]) lamp->selectState(each == slot ? "1" : "0");
  }
}

void Running::stopPlay() {
  // Cleared first, so that a further step in the same frame moves nothing.
  running_ = false;
  TurnPlateWnd& wnd = *window_;
  if (wnd.m_luckyWin_circleStart) wnd.m_luckyWin_circleStart->setDisabled(false);
  if (const auto& clip = wnd.m_luckyWin_turnPlateMC) {
    clip->setVisible(true);
    clip->gotoAndPlay(kResultClipStart);
  }
  if (wnd.m_DisableMask) wnd.m_DisableMask->setVisible(false);
  // Sent once the button works again and the mask is gone, so a listener finds the window ready
  // for another spin.
  wnd.emit(TurnPlateEvent::EVENT_RUNNINGEND, /*bubbles=*/true);
}

}  // namespace kesra::turnplate

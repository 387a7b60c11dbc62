/*
 * Carries a fighter through queued moves, a timed death and a flight off the field. Requests leave
 * their state in the move queue, the death record or the flight stage, and the frame functions
 * advance it, by the clock for moves and death and by counting frames for the shake before a
 * flight. A flight's legs go through the same queue as ordinary moves. State is cleared before an
 * end function runs, since that function may call the fighter again.
 */
#include "modules/fight/view/FighterDisplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "modules/fight/view/BufferIcons.h"
#include "modules/fight/view/FightClips.h"
#include "modules/fight/view/FloatingNumbers.h"
#include "modules/fight/view/FlyPath.h"
#include "modules/fight/view/HPBar.h"
#include "runtime/core/Clock.h"

namespace kesra::fight {
namespace {

constexpr double kWalkMsPerPixel = 0.6;
constexpr double kDeathMs = 600;
constexpr int kShakeFrames = 12;
constexpr double kTumbleRadius = 60, kTumblePerFrame = 100;

}  // namespace

void FighterDisplayer::moveTo(int x, int y, rt::Callback<> onEnd, int durationMs, bool playWalk) {
  moveQueue_.push_back({rt::Point(x, y), std::move(onEnd), durationMs, playWalk});
  playNextMove();
}

void FighterDisplayer::setMotionBlur(bool on) {
  setFilters(on ? rt::Filters{rt::BlurFilter{.blurX = 20, .blurY = 0}} : rt::Filters{});
}

void FighterDisplayer::playNextMove() {
  while (!move_ && !moveQueue_.empty()) {
    Move next = std::move(moveQueue_.front());
    moveQueue_.pop_front();
    const rt::Point away{std::trunc(x() - next.target.x), std::trunc(y() - next.target.y)};
    const int walkMs = rt::toInt(kWalkMsPerPixel * away.length());
    // A move too short to take a whole millisecond ends at once, even if it was given a duration.
    // Its end function may itself start a move, so the loop looks at move_ again.
    if (walkMs == 0) {
      next.onEnd();
      continue;
    }
    next.lastMs = rt::elapsedMs();
    // Without a given duration, 500 pixels take 300 ms.
    next.endMs = next.lastMs + (next.durationMs != 0 ? next.durationMs : walkMs);
    move_ = next;
    if (!next.playWalk) return;
    if (away.x != 0) setDir(away.x > 0);
    FightClips::setRunning(dust_, true);
    playMovie(kMove);
  }
}

void FighterDisplayer::moveToDistanceOnFrame() {
  if (bFlying()) {
    if (unit_) unit_->setY(kTumbleRadius);
    unitLayer_->setRotation(unitLayer_->rotation() + kTumblePerFrame);
  }
  if (!move_) return;
  const double now = rt::elapsedMs();
  if (now > move_->endMs) return arrive();
  if (now <= move_->lastMs) return;
  // Covers the share of the remaining way that matches the share of the remaining time, which
  // gives an even speed. Over 300 ms, a frame at 100 ms covers a third of the way, and one at 200
  // ms half of the rest.
  setPosition(position() + (move_->target - position()) * ((now - move_->lastMs) / (move_->endMs - move_->lastMs)));
  move_->lastMs = now;
}

void FighterDisplayer::arrive() {
  const Move done = *std::exchange(move_, std::nullopt);
  setPosition(done.target);
  if (unit_ && unit_->currPlayingMovieKey() == kMove) playMovie(kWait);
  FightClips::setRunning(dust_, false);
  done.onEnd();
  // The flight is over once its last leg has landed; Gone, unlike None, keeps playFlyAway from
  // starting another.
  if (bFlying() && moveQueue_.empty()) {
    flight_ = Flight::Gone;
    if (unit_) unit_->setY(0);
    unitLayer_->setRotation(0);
  }
  playNextMove();
}

void FighterDisplayer::playDie(rt::Callback<> onEnd) {
  if (death_ || flight_ == Flight::Shaking || bFlying()) return;
  death_ = Death{rt::elapsedMs(), std::move(onEnd)};
}

void FighterDisplayer::dieOnFrame() {
  if (!death_) return;
  playMovie(kBruise);
  const double left = (death_->startMs + kDeathMs - rt::elapsedMs()) / kDeathMs;
  if (left <= 0) return vanish();

  // The figure narrows, stretches, pales and blurs upwards.
  const double gone = 1 - left, tone = left / 2 + 0.5, haze = gone * 100;
  // Halfway, at 300 ms, the figure is 0.75 wide and 1.5 high; copysign keeps a mirrored figure
  // mirrored. Opacity holds until a third of the time is left.
  unitLayer_->setScaleX(std::copysign((1 + left) / 2, unitLayer_->scaleX()));
  unitLayer_->setScaleY(2 - left);
  unitLayer_->setFilters({rt::BlurFilter{.blurX = 0, .blurY = haze, .quality = static_cast<int>(4 * gone)}});
  unitLayer_->setColorTransform({tone, tone, tone, std::min(3 * left, 1.0), haze, haze, haze, 0});
}

void FighterDisplayer::vanish() {
  const Death done = *std::exchange(death_, std::nullopt);
  unitLayer_->setScaleX(std::copysign(1, unitLayer_->scaleX()));
  unitLayer_->setScaleY(1);
  unitLayer_->setFilters({});
  unitLayer_->setColorTransform({});
  for (const auto& node :
       std::vector<rt::Ref<rt::Node>>{this, unitLayer_, m_BloodLayer, m_EffectLayer, m_BufferLayer}) {
    node->setAlpha(0);
  }
  m_HPLayer->setVisible(false);
  m_BufferLayer->clearAllBuffer();
  done.onEnd();
}

void FighterDisplayer::playFlyAway() {
  // A second flight would bring the fighter back across the screen.
  if (flight_ == Flight::None) flight_ = Flight::Shaking;
}

void FighterDisplayer::flyAwayOnFrame() {
  if (flight_ != Flight::Shaking) return;
  playMovie(kBruise);
  if (const auto hurt = FightClips::movieOf(unit_, kBruise)) hurt->gotoAndStop(hurt->totalFrames() / 2);
  // Frames 1 to 12 jolt the figure between 2 and -2; the 13th takes off.
  if (++shakeFrames_ > kShakeFrames) return takeOff();
  unitLayer_->setX(shakeFrames_ % 2 == 0 ? -2 : 2);
}

void FighterDisplayer::takeOff() {
  flight_ = Flight::Flying;
  // Waiting moves are dropped, but one already under way finishes before the first leg.
  const std::deque<Move> givenUp = std::exchange(moveQueue_, {});

  // Backwards and upwards.
  const rt::Point push{-rt::random() * effectScale_, -0.5 * rt::random()};
  // Scaled to length 1; a push of zero has no direction, so it becomes straight up.
  const rt::Point direction = push.length() > 0 ? push * (1 / push.length()) : rt::Point{0, -1};
  const auto engine = FZObj::getInstance();
  for (const FlyLeg& leg :
       flyPath(position(), direction, 1 + rt::randomBelow(4), {engine->stageWidth, engine->stageHeight})) {
    moveTo(leg.x, leg.y, {}, leg.durationMs, false);
  }
  // Playback may be waiting for one of them.
  for (const Move& move : givenUp) move.onEnd();
}

}  // namespace kesra::fight

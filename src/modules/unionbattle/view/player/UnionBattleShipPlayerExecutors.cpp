/*
 * Moves one duel ship through its sailing, HP drain, hit clips and fade. The sailing, HP and fade
 * executors subscribe to the ship's frame event when they are made, so a later execute only
 * changes fields that the next frame reads. The effect executor has no frame work and relies on
 * the clip's end callback. They hold the ship weakly and take a strong reference for the length of
 * a call. An end function is moved out of its field before it runs, so it may start the next step
 * or release the executor.
 */
#include "modules/unionbattle/view/player/UnionBattleShipPlayerExecutors.h"

#include <cmath>

#include "engine/display/MovieClip.h"
#include "res/animation/GameResXMLManager.h"
#include "res/animation/MovieClipLoader.h"
#include "runtime/core/Clock.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::unionbattle {
namespace {

constexpr char kShipClip[] = "instance";

// Null until the loader has initialised, which the callers take as nothing to draw yet and a frame
// count of 0.
rt::Ref<MovieClip> loadedClip(const rt::Ref<MovieClipLoader>& player) {
  return player && player->bInit() ? player->getMovieClip(kShipClip).as<MovieClip>() : nullptr;
}

}  // namespace

// ---- sailing

UnionBattleShipPlayerMoveExecutor::UnionBattleShipPlayerMoveExecutor(UnionBattleShipPlayer& ship) : m_Ship(&ship) {
  ship.on(rt::EnterFrame, {this, &UnionBattleShipPlayerMoveExecutor::onFrame});
}

void UnionBattleShipPlayerMoveExecutor::execute(int x, int y, ShipEnd then, double durationMs) {
  m_MoveQueue.push_back({x, y, std::move(then), durationMs});
  startNext();
}

void UnionBattleShipPlayerMoveExecutor::startNext() {
  // A loop, because a move of no length ends at once and the next one must then start. It stops at
  // the first real move, including one started by an end function that queued more.
  while (!m_MoveToDistance && !m_MoveQueue.empty()) {
    const rt::Ref<UnionBattleShipPlayer> ship = m_Ship;
    if (!ship) return;
    Move next = std::move(m_MoveQueue.front());
    m_MoveQueue.pop_front();
    const int dx = static_cast<int>(ship->x()) - next.x, dy = static_cast<int>(ship->y()) - next.y;
    // From (0, 0) to (300, 400) the distance is 500, so d is 400 ms. Below 1.25 pixels d truncates
    // to 0 and the move counts as done, even with a duration given.
    const int d = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) * 0.8);
    if (d <= 0) {
      if (next.then) next.then(ship);
      continue;
    }
    const double now = rt::elapsedMs();
    m_LastMoveFrameTime = now;
    m_EndMoveTime = now + (next.durationMs > 0 ? next.durationMs : d);
    m_MoveToDistance = rt::Point{static_cast<double>(next.x), static_cast<double>(next.y)};
    m_OnMoveEnd = std::move(next.then);
    // The target lies to the left when dx is above 0.
    if (dx != 0) ship->setDir(dx > 0);
  }
}

void UnionBattleShipPlayerMoveExecutor::onFrame() {
  const rt::Ref<UnionBattleShipPlayer> ship = m_Ship;
  if (!ship || !m_MoveToDistance) return;
  const rt::Point target = *m_MoveToDistance;
  const double now = rt::elapsedMs();
  if (now > m_EndMoveTime) {
    // Lands on the exact target whatever the frame timing was. The target is cleared before the
    // end function runs, so a move queued there can start at once.
    ship->setPosition(target.x, target.y);
    m_MoveToDistance.reset();
    if (const auto then = std::exchange(m_OnMoveEnd, {})) then(ship);
    startNext();
    return;
  }
  // The share is of the time and distance still left, which keeps the speed even. With 100 pixels
  // in 80 ms and 20 ms frames, the first step is 20/80 of 100 and the second 20/60 of 75, both 25
  // pixels.
  const double share = (now - m_LastMoveFrameTime) / (m_EndMoveTime - m_LastMoveFrameTime);
  ship->setPosition(ship->x() + (target.x - ship->x()) * share, ship->y() + (target.y - ship->y()) * share);
  m_LastMoveFrameTime = now;
}

void UnionBattleShipPlayerMoveExecutor::release() {
  // The ship is needed to take the listener off, so this comes before the reference is dropped.
  // Waiting end functions are discarded without a call.
  if (const rt::Ref<UnionBattleShipPlayer> ship = m_Ship) ship->offAll(this);
  m_Ship = nullptr;
  m_MoveQueue.clear();
  m_MoveToDistance.reset();
  m_OnMoveEnd = {};
}

// ---- HP bar

UnionBattleShipPlayerHPExecutor::UnionBattleShipPlayerHPExecutor(UnionBattleShipPlayer& ship) : m_Ship(&ship) {
  const auto registry = GameResXMLManager::instance();
  m_HPBGPlayer = registry->getMovieClipPlayer("lifeBlood");
  m_HPPlayer = registry->getMovieClipPlayer("monBlood");
  // Both centred on the ship by the bar's width as it stands now.
  const double half = m_HPPlayer ? m_HPPlayer->width() / 2 : 0;
  // The trail goes in first so that the bar is drawn over it.
  for (const auto& player : {m_HPBGPlayer, m_HPPlayer}) {
    if (!player) continue;
    player->setCurrPlayingMov(kShipClip, 0, false);
    player->setPosition(-half, 0);
    ship.addChild(player);
  }
  ship.on(rt::EnterFrame, {this, &UnionBattleShipPlayerHPExecutor::onFrame});
}

int UnionBattleShipPlayerHPExecutor::barFrames() const {
  const auto clip = loadedClip(m_HPPlayer);
  return clip ? clip->totalFrames() : 0;
}

void UnionBattleShipPlayerHPExecutor::setCurrHP(double fraction) {
  m_CurrHP = m_CurrHPValue = hpFrameIndex(fraction, barFrames());
  // One index away from the bar, so the next frame sees a difference, steps the trail back by 1
  // and draws it. With equal values the trail clip would not be redrawn.
  m_CurrBGHPValue = m_CurrHP + 1;
}

void UnionBattleShipPlayerHPExecutor::execute(double fraction, int hits, ShipEnd then) {
  m_CurrHP = hpFrameIndex(fraction, barFrames());
  m_SubTime = std::max(hits, 0);
  // The index grows as HP falls, so the step is negative when draining. From index 0 to 60 in 3
  // hits it is -20, and subtracting it gives 20, 40 and 60.
  m_SubHP = hits > 0 ? (m_CurrHPValue - m_CurrHP) / hits : 0;
  m_SubWaitFrame = 0;
  m_OnPlayEnd = std::move(then);
}

void UnionBattleShipPlayerHPExecutor::onFrame() {
  const rt::Ref<UnionBattleShipPlayer> ship = m_Ship;
  if (!ship) return;
  // True on the 12th frame after a reset. Three hits land on frames 12, 24 and 36, and the end
  // function runs on frame 48, one beat after the last hit.
  if (m_SubWaitFrame++ > 10) {
    m_SubWaitFrame = 0;
    if (m_SubTime > 0) {
      --m_SubTime;
      m_CurrHPValue -= m_SubHP;
      ship->playEffect();
    } else {
      // Sets the exact target, which removes any rounding left by the fractional steps.
      m_CurrHPValue = m_CurrHP;
      if (const auto then = std::exchange(m_OnPlayEnd, {})) then(ship);
    }
  }
  // The end function may have emptied the lane.
  if (!m_Ship) return;
  if (m_CurrHPValue < 0) m_CurrHPValue = 0;
  if (const auto bar = loadedClip(m_HPPlayer)) bar->gotoAndStop(static_cast<int>(m_CurrHPValue));
  if (const auto trail = loadedClip(m_HPBGPlayer); trail && m_CurrBGHPValue != m_CurrHPValue) {
    // The trail moves one index a frame and snaps when less than 1 away, otherwise it would swing
    // around a fractional bar value for good.
    m_CurrBGHPValue = std::abs(m_CurrBGHPValue - m_CurrHPValue) < 1
                          ? m_CurrHPValue
                          : m_CurrBGHPValue + (m_CurrBGHPValue < m_CurrHPValue ? 1 : -1);
    trail->gotoAndStop(static_cast<int>(std::max(m_CurrBGHPValue, 0.0)));
  }
}

void UnionBattleShipPlayerHPExecutor::release() {
  if (const rt::Ref<UnionBattleShipPlayer> ship = m_Ship) ship->offAll(this);
  m_Ship = nullptr;
  m_OnPlayEnd = {};
  for (auto* player : {&m_HPPlayer, &m_HPBGPlayer}) {
    if (const auto gone = std::exchange(*player, nullptr)) AutoAddListener::destoryObj(rt::Value(gone));
  }
}

// ---- hit effect

void UnionBattleShipPlayerEffectExecutor::execute(const std::string& key, ShipEnd then) {
  m_OnEffectEnd = std::move(then);
  const rt::Ref<UnionBattleShipPlayer> ship = m_Ship;
  const auto lane = ship ? ship->parent() : nullptr;
  const auto effect = GameResXMLManager::instance()->getMovieClipPlayer(key);
  // Weak, because the clip can end after the ship and this executor are gone. The clip is
  // destroyed in either case, but the end function runs only while the ship exists.
  const rt::Weak<UnionBattleShipPlayerEffectExecutor> self = this;
  const auto ended = [self](const rt::Ref<MovieClipLoader>& player) {
    if (player) AutoAddListener::destoryObj(rt::Value(player));
    const rt::Ref<UnionBattleShipPlayerEffectExecutor> owner = self;
    if (!owner) return;
    const rt::Ref<UnionBattleShipPlayer> from = owner->m_Ship;
    if (const auto then = std::exchange(owner->m_OnEffectEnd, {}); then && from) then(from);
  };
  // Without a clip or a lane the effect counts as ended, so a sequence waiting on a live ship
  // still goes on.
  if (!effect || !lane) {
    ended(effect);
    return;
  }
  // Placed where the ship is now; it stays in the lane when the ship goes.
  lane->addChild(effect);
  effect->setPosition(ship->x(), ship->y());
  effect->setMovEndCallBack(kShipClip, {effect.get(), ended});
  // A refused start is handled as the end, since no end callback is then expected.
  if (!effect->setCurrPlayingMov(kShipClip)) ended(effect);
}

// ---- fade

UnionBattleShipPlayerDieEffectExecutor::UnionBattleShipPlayerDieEffectExecutor(UnionBattleShipPlayer& ship)
    : m_Ship(&ship) {
  ship.on(rt::EnterFrame, {this, &UnionBattleShipPlayerDieEffectExecutor::onFrame});
}

void UnionBattleShipPlayerDieEffectExecutor::onFrame() {
  const rt::Ref<UnionBattleShipPlayer> ship = m_Ship;
  // From full alpha the ship is gone from sight after about 20 frames. Only the alpha changes
  // here; the ship stays in its lane.
  if (ship && m_bStartToDie) ship->setAlpha(std::max(0.0, ship->alpha() - 0.05));
}

void UnionBattleShipPlayerDieEffectExecutor::release() {
  if (const rt::Ref<UnionBattleShipPlayer> ship = m_Ship) ship->offAll(this);
  m_Ship = nullptr;
}

}  // namespace kesra::unionbattle

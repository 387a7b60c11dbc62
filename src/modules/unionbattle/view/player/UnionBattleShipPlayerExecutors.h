#pragma once

#include <deque>
#include <optional>
#include <string>

#include "modules/unionbattle/view/player/UnionBattlePlayer.h"

namespace kesra::unionbattle {

/// The ship's straight moves, one after the other, at even speed on the wall clock.
class UnionBattleShipPlayerMoveExecutor : public rt::Object {
 public:
  explicit UnionBattleShipPlayerMoveExecutor(UnionBattleShipPlayer& ship);
  /// Queues a move to (x, y); a duration of 0 lets the distance set it, 0.8 ms a pixel.
  void execute(int x, int y, ShipEnd then, double durationMs);
  bool moving() const { return m_MoveToDistance.has_value(); }
  /// Ends the frame work and forgets the ship.
  void release();

 private:
  struct Move {
    int x = 0, y = 0;
    ShipEnd then;
    double durationMs = 0;
  };
  void startNext();
  void onFrame();

  rt::Weak<UnionBattleShipPlayer> m_Ship;
  std::deque<Move> m_MoveQueue;
  std::optional<rt::Point> m_MoveToDistance;
  double m_EndMoveTime = 0, m_LastMoveFrameTime = 0;
  ShipEnd m_OnMoveEnd;
};

/// The ship's HP bar and the trail that follows it down, one hit every 12 frames.
class UnionBattleShipPlayerHPExecutor : public rt::Object {
 public:
  /// Adds the trail, then the bar, to the ship.
  explicit UnionBattleShipPlayerHPExecutor(UnionBattleShipPlayer& ship);
  /// Shows a fraction of HP at once; the trail catches up on the next frame.
  void setCurrHP(double fraction);
  /// Drains the bar to a fraction of HP in a number of hits, then calls `then`.
  void execute(double fraction, int hits, ShipEnd then);
  /// Destroys the bar and the trail and ends the frame work.
  void release();

  double barIndex() const { return m_CurrHPValue; }
  double trailIndex() const { return m_CurrBGHPValue; }

 private:
  int barFrames() const;
  void onFrame();

  rt::Weak<UnionBattleShipPlayer> m_Ship;
  rt::Ref<MovieClipLoader> m_HPPlayer, m_HPBGPlayer;
  double m_CurrHP = 0, m_CurrHPValue = 0, m_CurrBGHPValue = 0, m_SubHP = 0;
  int m_SubTime = 0, m_SubWaitFrame = 0;
  ShipEnd m_OnPlayEnd;
};

/// One-shot effect clips, placed in the ship's lane where the ship stands; an effect outlives its ship.
class UnionBattleShipPlayerEffectExecutor : public rt::Object {
 public:
  explicit UnionBattleShipPlayerEffectExecutor(UnionBattleShipPlayer& ship) : m_Ship(&ship) {}
  /// Plays the clip of `key`; `then` replaces an earlier end function and runs when the clip ends.
  void execute(const std::string& key, ShipEnd then);
  void release() {}

 private:
  rt::Weak<UnionBattleShipPlayer> m_Ship;
  ShipEnd m_OnEffectEnd;
};

/// The fade of a sunk ship, 0.05 alpha a frame.
class UnionBattleShipPlayerDieEffectExecutor : public rt::Object {
 public:
  explicit UnionBattleShipPlayerDieEffectExecutor(UnionBattleShipPlayer& ship);
  void execute() { m_bStartToDie = true; }
  void release();

 private:
  void onFrame();

  rt::Weak<UnionBattleShipPlayer> m_Ship;
  bool m_bStartToDie = false;
};

}  // namespace kesra::unionbattle

#pragma once

#include <map>
#include <vector>

#include "data/model/war/CrossServerWarMessages.h"

namespace kesra::crossserverwar {

/// A match of the bracket as the last results made it.
struct PointRecord : rt::Object {
  /// No entry at all for the point's round on that side.
  static constexpr int kAbsent = -1;
  /// The match is fixed, its winner not yet known.
  static constexpr int kUndecided = 0;

  PointRecord(int point, int uid) : point(point), uid(uid) {}

  int point;
  int uid;  ///< The winner's csfid.
  /// Round of 32: the players of the match's slots.
  std::map<int, rt::Ref<ServerBattleBasePlayer>> playerInfoDic;
  /// Later rounds: the two feeding matches by point.
  std::map<int, rt::Ref<PointRecord>> child;
};

/// What the stake window opens with: a match and its players.
struct StakeBody : rt::Object {
  int point = 0;
  std::vector<rt::Ref<ServerBattleBasePlayer>> playerinfo;
};

/// What the bracket knows between replies: the 32 of the last player list that reached the shown window, and every
/// match of the last results by point.
struct BracketState : rt::Object {
  std::vector<rt::Ref<ServerBattleBasePlayer>> list32;
  std::map<int, rt::Ref<PointRecord>> allPointMap;
};

BracketState& bracketState();

}  // namespace kesra::crossserverwar

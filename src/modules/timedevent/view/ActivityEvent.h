#pragma once

#include "runtime/core/Event.h"

namespace kesra::timedevent {

/// What a player wants of an event window; the controller turns it into requests. It does not bubble: the panel
/// passes each on.
class ActivityEvent : public rt::Event {
 public:
  static constexpr rt::EventType<ActivityEvent> ACTIVITY_EVENT{"activity_event"};

  explicit ActivityEvent(int action, int sub = 0, int monster = 0, rt::Value fight = {})
      : Event(ACTIVITY_EVENT.name), actionType(action), sType(sub), monsterID(monster), fightObj(std::move(fight)) {}

  int actionType;
  /// The event type for actions 1, 6 and 8 (for the siege's 6: 3 the ranking, 4 the state); for 15, 0 join and 1
  /// leave.
  int sType;
  /// The island war's action 8: the attacked player, 0 for the defending boss.
  int monsterID;
  /// The siege's action 8: a map with "monsterID" and "round".
  rt::Value fightObj;
};

/// The window actions.
namespace Action {
inline constexpr int kLeave = 1, kAttackBoost = 2, kCritBoost = 3, kWorldBossRevive = 4, kGuildBossRevive = 5,
                     kRefresh = 6, kSiegeRevive = 7, kFight = 8, kSiegeBuff = 9, kQueue = 10, kIslandRevive = 13,
                     kIslandRankings = 14, kJoinOrLeave = 15, kQueueRefresh = 16, kAfterBuff = 17;
inline constexpr int kSiegeRanking = 3, kSiegeState = 4;
inline constexpr int kJoin = 0, kQuit = 1;
}  // namespace Action

}  // namespace kesra::timedevent

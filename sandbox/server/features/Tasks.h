#pragma once

#include <map>
#include <string>

#include "sandbox/server/Player.h"
#include "sandbox/server/features/FightRecord.h"

namespace sandbox {

/// The character's tasks: `player.state<Tasks>()`. A test may change them in `server.prepare`.
struct Tasks {
  struct Task {
    int state = 0;
    int reached = 0;  ///< The count of its one condition.
    int hasRead = 0;  ///< 1 while it is new.
  };
  enum State { kNotAvailable = 1, kAvailable, kInProgress, kClaimable, kClaimed };
  /// The task that counts the red crabs felled in stage fights, and that monster.
  static constexpr int kCrabTask = 1002;
  static constexpr int kCrab = 5001;
  /// The story task after it, which counts the purple squids of the ink pools.
  static constexpr int kSquidTask = 1003;
  static constexpr int kSquid = 5003;

  /// The branch task that a visit to the tavern's room does.
  static constexpr int kTavernVisitTask = 2001;

  explicit Tasks(const Player& player);

  /// A task under way that asks for a visit is done by it, and the full list goes to the player with it.
  void countVisit(Player& player, int taskId);

  /// Counts the monsters that a task under way asks for among the foes of a won fight in a story stage, when the stage
  /// is the one that the task's condition names; at the condition's count the task waits to be claimed.
  void countFelled(const Player& player, int stageId, const Team& foes);

  /// Takes the chain back to its third mission, done and waiting for its reward, so that its tracker shows.
  void putTheChainUnderWay();

  /// By task id, as the client's table has them.
  std::map<int, Task> tasks;
  int doneToday = 0, freeRefreshesUsed = 0;
};

/// How many a task's condition asks for: the count after the colon of "kind:count".
int conditionCount(const Player& player, int taskId);
/// The stage in which a task is to be done: the one that the routing link of its condition's wording leads to, or 0.
int taskStage(const Player& player, int taskId);

/// The entries of a reward text ("1:100;8:2101,1,1"), booked to the character, as a reply's reward list carries them;
/// `entries` counts them.
Body rewardsOf(Player& player, const std::string& rewards, int& entries);

}  // namespace sandbox

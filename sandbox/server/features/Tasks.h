#pragma once

#include <map>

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
  static constexpr int kCrabTarget = 3;
  static constexpr int kCrab = 5001;
  /// The story task after the crabs, "找港口酒馆打听消息": the captain asks for news in the tavern.
  static constexpr int kTavernNewsTask = 1003;

  explicit Tasks(const Player& player);

  /// Counts the crabs among the foes of a won fight in a story stage, when the stage is the one that the task's
  /// condition names.
  void countFelled(const Player& player, int stageId, const Team& foes);

  /// The captain has come into the tavern: a story task under way that sends him there for news is done.
  void enteredTheTavern();

  /// Takes the chain back to its third mission, done and waiting for its reward, so that its tracker shows.
  void putTheChainUnderWay();

  /// By task id, as the client's table has them.
  std::map<int, Task> tasks;
  int doneToday = 0, freeRefreshesUsed = 0;
};

}  // namespace sandbox

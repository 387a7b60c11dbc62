#pragma once

#include <map>

#include "sandbox/server/Player.h"

namespace sandbox {

/// The character's tasks: `player.state<Tasks>()`. A test may change them in `server.prepare`.
struct Tasks {
  struct Task {
    int state = 0;
    int reached = 0;  ///< The count of its one condition.
    int hasRead = 0;  ///< 1 while it is new.
  };
  enum State { kNotAvailable = 1, kAvailable, kInProgress, kClaimable, kClaimed };
  /// The task whose count a won stage fight moves.
  static constexpr int kCrabTask = 1002;
  static constexpr int kCrabTarget = 3;

  explicit Tasks(const Player& player);

  /// Takes the chain back to its third mission, done and waiting for its reward, so that its tracker shows.
  void putTheChainUnderWay();

  /// By task id, as the client's table has them.
  std::map<int, Task> tasks;
  int doneToday = 0, freeRefreshesUsed = 0;
  /// The stage that 20291 names as the latest.
  int latestStage = 200102;
};

}  // namespace sandbox

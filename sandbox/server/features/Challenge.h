#pragma once

#include <map>

namespace sandbox {

class Player;

/// How far the character has come in the stage challenge: `player.state<Challenge>()`.
struct Challenge {
  struct Stage {
    int clears = 0;
    int resets = 0;  ///< Used today.
    bool awaitsReset = false;
  };

  /// The veteran stands before the second chapter's third stage; a new character before the very first.
  explicit Challenge(const Player& player);

  /// Counts a clear, and opens the next stage.
  void clear(const Player& player, int stageId);

  /// The open stages.
  std::map<int, Stage> stages;
  /// The next fights that are lost; all others are won.
  int defeatsToCome = 0;
};

}  // namespace sandbox

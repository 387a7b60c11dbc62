#pragma once

#include <map>
#include "sandbox/common/Sheet.h"

namespace sandbox {

class Player;

/// How far the character has come on the world map: `player.state<Voyage>()`.
struct Voyage {
  /// A map's instance.
  struct Run {
    int resets = 0;
    int stageId = 0, beaten = 0;
  };

  /// The veteran stands before the last stage but one; a new character before the first.
  explicit Voyage(const Player& player);

  /// The open stages, with how often each was cleared.
  std::map<int, int> clears;
  /// By map.
  std::map<int, Run> runs;
  /// The most monsters ever beaten in each instance stage.
  std::map<int, int> reached;
  /// So many of the next stage fights are lost.
  int defeatsToCome = 0;
};

/// The template of a stage, the stage challenge's included.
const Row& stageRow(const Player& player, int stageId);

}  // namespace sandbox

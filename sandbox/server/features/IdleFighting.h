#pragma once

#include <cstdint>

namespace sandbox {

class Player;

/// The idle fight of one connection: `player.state<IdleFight>()`. A test may start one in `server.prepare`.
struct IdleFight {
  bool running = false;
  int stageId = 0;
  bool instance = false;
  int total = 0;     ///< Rounds ordered, or the instance's waves.
  int atStart = 0;   ///< Waves beaten before it began.
  int reported = 0;  ///< Rounds or waves finished and told.
  std::int64_t startMs = 0;

  /// Starts a stage's rounds some milliseconds ago.
  void startStage(const Player& player, int stage, int rounds, std::int64_t agoMs = 0);
};

}  // namespace sandbox

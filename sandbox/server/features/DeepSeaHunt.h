#pragma once

#include <string>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

/// The deep-sea hunt of one connection: `player.state<DeepSeaHunt>()`. A test may change it in `server.prepare`.
struct DeepSeaHunt {
  struct Rival {
    std::string name;
    int look = 0, quality = 1, faction = 0;
    int draws = 0;
  };

  explicit DeepSeaHunt(Player& player);

  int today = 0;
  /// The other players of the ranking; the player joins them by the draws made today.
  std::vector<Rival> rivals;
};

}  // namespace sandbox

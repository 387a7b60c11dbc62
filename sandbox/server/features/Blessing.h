#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/server/Player.h"
#include "sandbox/server/features/MarkupNames.h"

namespace sandbox {

/// The blessing event of activity 83: `player.state<Blessing>()`. A test may change it in `server.prepare`.
struct Blessing {
  struct Entry {
    std::string name;
    int quality = 0, grade = 0, times = 1;
  };

  explicit Blessing(Player& player)
      : entries{{markedOr(player, "<i>海鸥</i>", "海鸥"), 3, 1, 2}, {"红胡子", 5, 2, 1}} {}

  /// The revive count that the whole server shares.
  std::int64_t reviveCount = 42'000;
  /// The player's blessings today.
  int today = 1;
  std::vector<Entry> entries;
  /// When the server's other captains were last counted in, in server time; -1 before the player first asks.
  std::int64_t othersCountedMs = -1;
};

}  // namespace sandbox

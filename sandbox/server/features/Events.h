#pragma once

#include <set>

#include "sandbox/server/Player.h"

namespace sandbox {

/// Which events are on: `player.state<Events>()`.
struct Events {
  static constexpr int kOpen = 1, kClosed = 2;

  int worldBoss = kClosed, siege = kClosed;
  int guildBattle = 4;  ///< Over.
  int factionWar = 0;
  int crossServerStage = 1;  ///< Sign-up.
  bool islandWar = false, guildBoss = false, guildNews = false;
  std::vector<int> buffs;
  /// The activities that run, from yesterday for a week; the others are over.
  std::set<int> activities = {113, 123, 133, 301};
};

}  // namespace sandbox

#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sandbox {

class Player;

/// The treasure hunt of one connection: `player.state<Hunt>()`. A test may change it in `server.prepare`.
struct Hunt {
  struct Team {
    int teamId = 0;
    std::vector<int> slots;  ///< Partner record ids; 0 open, -1 locked.
    int mapType = 0;         ///< 0 at home.
    std::int64_t startMs = 0;
    std::vector<int> buffs;
  };

  /// The veteran's teams, as many as the VIP level opens; the third comes back from its hunt at login.
  explicit Hunt(Player& player);

  int chances = 4;
  int bought = 0;
  std::vector<Team> teams;

  Team* team(int teamId);
};

}  // namespace sandbox

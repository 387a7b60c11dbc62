#pragma once

#include <cstdint>
#include <vector>

namespace sandbox {

/// The faction war of this player: `player.state<FactionWar>()`, in the state that `Events::factionWar` names.
struct FactionWar {
  static constexpr int kSilver = 1, kGold = 6;

  /// A sum staked on a faction, in one money.
  struct StakeSum {
    int faction = 0, money = 0;
    std::int64_t value = 0;
  };

  bool signedUp = false;
  int round = 1;
  /// When the present state ends, in server milliseconds; 0 for an hour from any moment (a state that a journey set).
  std::int64_t stateEndsMs = 0;
  std::vector<StakeSum> own;
  std::vector<StakeSum> all = {
      {1, kSilver, 1'200'000}, {1, kGold, 300}, {2, kSilver, 800'000}, {3, kSilver, 450'000}, {3, kGold, 120}};
};

}  // namespace sandbox

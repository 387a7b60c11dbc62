#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

struct Activity {
  static constexpr int kClaimable = 1, kClaimed = 2;

  std::int64_t id = 0;
  int state = 0;  ///< 0 unmet, 1 claimable, 2 claimed.
  std::int64_t start = 0, end = 0;
  /// An unmet activity becomes claimable once the character reaches the goal of its row.
  bool followsGoal = false;
};

struct GiftPack {
  std::int64_t id = 0;
  std::string title;
  std::int64_t end = 0;
  int status = 0;
};

/// The activities and gift packs that the player is offered: `player.state<Activities>()`. Claims change them.
struct Activities {
  explicit Activities(Player& player);

  std::vector<Activity> list;
  std::vector<GiftPack> packs;
  /// Claims of these activities are answered with the result, whatever their state.
  std::map<std::int64_t, int> results;
  /// Codes answered with the result.
  std::map<std::string, int> codeResults;
  std::set<std::string> usedCodes;
  std::int64_t vipGiftClaimedOn = -1;
};

}  // namespace sandbox

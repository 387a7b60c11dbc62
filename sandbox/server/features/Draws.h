#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

/// A recent winner of a draw activity.
struct DrawWinner {
  std::string name;
  int quality = 0;
  int prize = 0;  ///< An `ItemSystem_BoxData` key.
};

/// The player's state in one draw activity.
struct DrawState {
  static constexpr int kFreeLimit = 3;
  static constexpr std::int64_t kFreeInterval = 3 * 3'600'000;

  int freeNum = 1;
  /// From when the next free draw's interval counts.
  std::int64_t lastFree = 0;
  int draws = 0;
  /// Spent by coin type.
  std::map<int, std::int64_t> spent;
};

/// The draw activities, by activity id: `player.state<Draws>()`. A test may change them in `server.prepare`.
struct Draws {
  explicit Draws(Player& player);

  /// A wheel that has not been asked for yet starts with one free spin, and the next one due in an hour.
  DrawState& of(const Player& player, int activity);

  std::map<int, DrawState> activities;
  std::vector<DrawWinner> winners;
};

}  // namespace sandbox

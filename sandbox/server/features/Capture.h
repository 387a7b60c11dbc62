#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

/// The player's standing in the capture game, as reply 20246 tells it. A journey sets it with `server.prepare`.
struct CaptureStanding {
  static constexpr int kCaptive = 1, kFree = 2, kMaster = 3;

  int identity = kFree;
  int exp = 0;
  /// Captures, rescues, resistances, help requests, interactions, list refreshes and ransoms made today.
  std::array<int, 7> counts{};
  /// When the standing ends, on the server's clock; 0 for never.
  std::int64_t expiration = 0;
  int attemptsBought = 0, presses = 0, extractions = 0;
  /// What the server answers to an action of 10247 (by its type) and to a list refresh; 1, success, unless set.
  std::map<int, int> results;
  int refreshResult = 1;
  /// The other players whom the player's capture fights beat; every other fight is lost.
  std::set<int> beaten{7101};
  /// The captives whom the player's rescues have set free, the latest last.
  std::vector<int> rescued;
  /// The free players whom the player's won captures made his captives, the latest last.
  std::vector<int> captured;
  /// Whether the sandbox's own captives are the player's: those of a master from the start, not of a free player who
  /// became one by his first capture.
  bool holdsTheList = true;
  /// The records that the player's won fights add, each a record type and the other player, the latest last.
  std::vector<std::pair<int, int>> deeds;

  /// The day's counts start again from 0.
  void newDay() {
    counts = {};
    attemptsBought = presses = extractions = 0;
  }
  /// The identity body: 56 bytes after the reply's head.
  Body body() const;
};

}  // namespace sandbox

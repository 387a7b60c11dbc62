#pragma once

#include <deque>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

/// The feast of one connection: `player.state<Feast>()`. A test may change it in `server.prepare`.
struct Feast {
  struct Food {
    int id = 0, level = 1;
    std::int64_t experience = 0;
  };
  /// What the next feasts bring: a win of one food, of several, or a loss.
  enum class Outcome { OneFood, SeveralFoods, Loss };

  explicit Feast(const Player& player);

  int freeFeedings = 3;
  std::vector<Food> foods;
  /// Played in turn; when it runs out, the lever wins one food and the batch several.
  std::deque<Outcome> script;
};

}  // namespace sandbox

#pragma once

#include <string>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

/// Another player in town.
struct Stroller {
  int id = 0;
  std::string name;
  int look = 1001, outfit = 0, quality = 1, rank = 1, title = 0, aura = 0;
  int x = 0, y = 0;
};

struct Town {
  /// While it is set, a veteran meets a few strollers. A test that brings its own switches it off in `server.prepare`.
  bool isLively = true;
  int beat = 0;
};

/// Who is in town at a beat of the town's clock, and where, as a client of that kind is told.
std::vector<Stroller> strollersAt(int beat, bool forTheMouseBuild);

/// Tells the player who is in town now.
void pushStrollers(Player& player, const std::vector<Stroller>& strollers);

}  // namespace sandbox

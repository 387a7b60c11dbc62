#pragma once

#include "runtime/core/App.h"

namespace kesra::fight {

/// The player's side in the running island war. The timed events set it; a fight shows the attacking guild on the left.
struct IslandWarSide {
  bool isAttack = false;
};

inline IslandWarSide& islandWarSide() { return rt::instance<IslandWarSide>(); }

}  // namespace kesra::fight

#pragma once

#include <string>

#include "sandbox/server/Player.h"

namespace sandbox {

/// Whether some of the other players, guilds and letters bear texts that look like markup, which the client must
/// show as they stand: `player.state<MarkupNames>().on`, turned on by the tests that check it. The world that a
/// newcomer sees gives plain texts in their place.
struct MarkupNames {
  bool on = false;
};

/// `marked` where markup names are on, else `plain`.
inline std::string markedOr(Player& player, const std::string& marked, const std::string& plain) {
  return player.state<MarkupNames>().on ? marked : plain;
}

}  // namespace sandbox

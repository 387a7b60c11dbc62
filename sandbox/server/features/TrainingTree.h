#pragma once

namespace sandbox {

/// The training tree of one connection: `player.state<Training>()`, the points that the main character reached,
/// counted from the first.
struct Training {
  int reached = 0;
};

}  // namespace sandbox

#pragma once

#include <cstdint>

namespace sandbox {

class Player;

/// What the guild battle of this player stands at: `player.state<GuildBattle>()`, in the phase that
/// `Events::guildBattle` names.
struct GuildBattle {
  static constexpr int kSignedUp = 1, kNotSignedUp = 2;

  explicit GuildBattle(const Player&) {}
  int signUp = kNotSignedUp;
  /// When the war's first turn began, in server time; 0 before it runs.
  std::int64_t startMs = 0;
  /// The war moves on by itself, as on a live server, rather than when a test moves it.
  bool onTheClock = false;
  /// When the war's present state ends, in server time, once the clock has set it; 0 while no end is set.
  std::int64_t stateEndsMs = 0;
};

}  // namespace sandbox

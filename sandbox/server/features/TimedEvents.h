#pragma once

namespace sandbox {

/// What the player does in the timed events since the login, and how their fights go: `player.state<EventPlay>()`.
struct EventPlay {
  static constexpr int kIslandMode = 6, kGuildBossMode = 8;
  static constexpr int kBossMode = 3, kSiegeMode = 4;

  int bossHp = 81'234, guildBossHp = 30'000;
  bool dead = false;
  int attackBoosts = 0, critBoosts = 0, revivals = 0;
  bool queued = false;
  /// The next fights are lost, and leave the player dead.
  bool loseNext = false;
  /// Above 0, the next fights are refused with this code.
  int refusal = 0;
  int fightExperience = 120;
};

}  // namespace sandbox

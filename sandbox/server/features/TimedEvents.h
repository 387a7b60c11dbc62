#pragma once

#include <cstdint>
#include <set>

namespace sandbox {

/// What the player does in the timed events since the login, and how their fights go: `player.state<EventPlay>()`.
struct EventPlay {
  static constexpr int kIslandMode = 6, kGuildBossMode = 8;
  static constexpr int kBossMode = 3, kSiegeMode = 4;

  /// The guild's other members have worn the guild boss down before the player comes: what is left falls to the
  /// challenges that its table allows him a day.
  int bossHp = 81'234, guildBossHp = 9'000;
  /// The player's damage to each boss, and to the siege's monsters.
  int bossDamage = 6'200, guildBossDamage = 6'200, siegeDamage = 6'200;
  /// The siege's monsters of the wave that the player has beaten, by their ids.
  std::set<int> siegeBeaten;
  bool dead = false;
  int attackBoosts = 0, critBoosts = 0, revivals = 0;
  bool queued = false;
  /// The island's defenders that the player has beaten, by their ids: they leave the list of those to attack.
  std::set<int> islandBeaten;
  /// The points that the player's island fights have brought him and his guild, and the island's boss's HP left.
  int islandPoints = 0, islandBossHp = 150'000;
  /// How long the island war runs from when it is first asked about, and the server time at which it then ends.
  int islandWarMs = 3'600'000;
  std::int64_t islandEndsAt = 0;
  /// The next fights are lost, and leave the player dead.
  bool loseNext = false;
  /// Above 0, the next fights are refused with this code.
  int refusal = 0;
  int fightExperience = 120;
};

}  // namespace sandbox

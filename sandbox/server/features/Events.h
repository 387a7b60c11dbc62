#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "sandbox/server/Player.h"

namespace sandbox {

/// Which events are on: `player.state<Events>()`.
struct Events {
  static constexpr int kOpen = 1, kClosed = 2;

  int worldBoss = kClosed, siege = kClosed;
  int guildBattle = 4;  ///< Over.
  int factionWar = 0;
  int crossServerStage = 1;  ///< Sign-up.
  bool islandWar = false, guildBoss = false, guildNews = false;
  std::vector<int> buffs;
  /// The activities that run, from yesterday for a week; the others are over. 83 is the blessing event, 214 the
  /// treasure purchase, 303 the jump game.
  std::set<int> activities = {83, 113, 123, 133, 214, 301, 303};
  /// Times of their own, in server milliseconds: the start and end of the activity and of its award period. They
  /// take the place of the week above.
  using Times = std::array<std::int64_t, 4>;
  std::map<int, Times> times;

  /// The ranking lists run from yesterday for a week, and pay out meanwhile.
  explicit Events(const Player& player);
};

/// Who holds the island, and how its last war went: `player.state<IslandHold>()`. The guild that wins a war holds it
/// from then on; the sandbox played by hand keeps that for the next login.
struct IslandHold {
  int guild = 0;
  std::string name;
  /// The guild that held it before, or last tried to take it.
  int lastTurn = 0;
  std::string lastTurnName;
  int result = 1;    ///< Of the last war: 1 the attackers won, 2 the defenders.
  int defences = 3;  ///< The wars that the holder has held it through.

  explicit IslandHold(Player& player);
};

/// A player of either side of the island war, as the list to attack shows him: his partner list shows his captain so,
/// and his side fights as that list shows it.
struct Islander {
  int id;
  std::string_view name;
  int quality, faction, level, look;
};
/// That player of the island war; none for anyone else.
const Islander* islander(int characterId);

/// Whether the sandbox was started to have its events played by hand: KESRA_SANDBOX_EVENTS=open in its environment.
bool eventsOpenByHand();

}  // namespace sandbox

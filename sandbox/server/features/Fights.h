#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sandbox/server/features/FightRecord.h"

/// Teams and scripted fights for any feature's handlers: `shortWin(player, monsterTeam(player, 6001)).pushTo(player)`.
/// They carry no rewards until they are granted some.
namespace sandbox {

/// The character's line-up. Its fighter ids count from 1.
Team playerTeam(Player& player);
/// The group of that row of BattleSystem_BattleDataTemp. Foes' ids count from kFirstFoe.
Team monsterTeam(const Player& player, int battleDataId);
/// Another captain with five fighters, a ship and a reinforcement.
Team rivalTeam(const Player& player);

/// Another player as his card shows him: his character id, name, captain's look, level and colour.
struct Captain {
  int id = 0;
  std::string name;
  int look = 0, level = 1, quality = 1;
};
/// That player's side: his captain's look at his level and colour, the partners whom his partner list shows (at the
/// levels and colours that it gives them where it shows his captain as the card does, else at his), and others at his
/// level that his id picks to make five, whoever meets him, and the power that their rows give them.
Team captainSide(Player& player, const Captain& captain);

/// The fights that a feature's lists name, by fight id, as their replays show them: a replay asked for by an id that
/// none keeps shows the stored three rounds.
struct Replays {
  std::map<std::int64_t, std::function<FightRecord(Player&)>> byId;
};

/// The rival whom the player challenged last in the arena, and the id under which that fight is kept:
/// `player.state<ArenaChallenge>()`.
struct ArenaChallenge {
  int rivalId = 0;
  bool won = false;
  std::int64_t fightId = 0;
};
/// The partners who may sail in another player's crew beside his captain.
inline constexpr int kCrewPool[] = {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1039, 1040};
/// A sailor of the arena's ladder as his card shows him: his captain's look, level and colour, and the four partners
/// of the pool who sail behind his captain, four that no other sailor of the ladder has.
struct LadderSailor {
  int look = 0, level = 1, quality = 1;
  std::array<int, 4> crew{};
};
/// That sailor of the arena's ladder; none for anyone else.
std::optional<LadderSailor> ladderSailor(int characterId);

/// A fighter of a crew: its hit points, rage and skill as its row and level give them.
Fighter crewFighter(const Player& player, int id, int partnerId, int position, int level = 76, int quality = 4);

/// Above the ids that the client gives to the reinforcements.
inline constexpr int kFirstFoe = 101;

/// The player's team fells the foes in one round.
FightRecord shortWin(Player& player, Team foes);
/// The foes fell the player's team.
FightRecord loss(Player& player, Team foes);
/// Two given sides, the winners felling the other in one round; the attackers' fighter ids count from 1, the
/// defenders' from kFirstFoe.
FightRecord rout(Team attackers, Team defenders, bool attackersWin);
/// Two given sides that trade blows for three rounds, no blow felling anyone: a draw, numbered as a rout.
FightRecord draw(Team attackers, Team defenders);
/// Three rounds against the rival, with every kind of turn and effect; the player's side wins. It has a line-up of its
/// own.
FightRecord longFight(Player& player);
/// The same three rounds against another side of five fighters, `kFirstFoe` to `kFirstFoe` + 4, front first.
FightRecord longFight(Player& player, Team foes);
/// The character's line-up against another captain's, fought out: the two sides take turns, each fighter strikes the
/// foremost foe standing by its level, with its skill once its rage is full, until one side has fallen or the rounds
/// run out, which the defenders hold.
FightRecord sideAgainstSide(Player& player, Team foes);
/// Two given sides fought out in the same way: the attackers' fighter ids count from 1, the defenders' from kFirstFoe.
FightRecord sideAgainstSide(Player& player, Team attackers, Team defenders);

}  // namespace sandbox

#pragma once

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

/// The rival whom the player challenged last in the arena: `player.state<ArenaChallenge>()`.
struct ArenaChallenge {
  int rivalId = 0;
};

/// Above the ids that the client gives to the reinforcements.
inline constexpr int kFirstFoe = 101;

/// The player's team fells the foes in one round.
FightRecord shortWin(Player& player, Team foes);
/// The foes fell the player's team.
FightRecord loss(Player& player, Team foes);
/// Three rounds against the rival, with every kind of turn and effect; the player's side wins. It has a line-up of its
/// own.
FightRecord longFight(Player& player);

}  // namespace sandbox

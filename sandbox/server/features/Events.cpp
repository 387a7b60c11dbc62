// The timed combat events: the world boss, the guild boss, the siege and the island war, switched by `Events`.
#include "sandbox/server/features/Events.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/MarkupNames.h"
#include "sandbox/server/features/TimedEvents.h"

namespace sandbox {

bool eventsOpenByHand() {
  const char* wanted = std::getenv("KESRA_SANDBOX_EVENTS");
  return wanted && std::string_view(wanted) == "open";
}

namespace {

constexpr int kBossPartner = 1203, kBossLevel = 30, kBossHp = 100'000;
constexpr int kGuildBossPartner = 1201, kGuildBossLevel = 25, kGuildBossHp = 50'000;
/// The line-ups of the two boss fights: the boss alone.
constexpr int kWorldBossFight = 6101, kGuildBossFight = 6102;
constexpr std::int64_t kHourMs = 3'600'000;

/// The siege's one wave: three monsters, the first already hurt. The client's tables draw the last two, a sailor and
/// its crab, as one group, but on the large screen each alone.
struct SiegeMonster {
  int id, row, level, hp, hpLeft;
};
constexpr SiegeMonster kSiegeWave[] = {{11, 1, 5, 300, 180}, {12, 2, 6, 420, 420}, {13, 3, 4, 300, 300}};

Body summary(int id, std::string_view name, int quality, int faction, int level = 40) {
  return Body().u32(id, 1001).sized(Body().text(name)).u32(level, 1, quality, 0, faction, 0, 0);
}

/// The damage ranking, best first, with the player's own damage in the second row, under the player's own name and
/// faction.
Body ranking(Player& player, int ownDamage) {
  const Character& me = player.state<Character>();
  return Body()
      .u32(3)
      .append(summary(200001, "海风", 5, 1))
      .u32(12'345)
      .append(summary(Player::kCharacterId, me.name, 3, me.faction))
      .u32(ownDamage)
      .append(summary(200003, markedOr(player, "<b>潮</b>", "潮生"), 2, 0))
      .u32(1'000);
}

void enterWorldBoss(Player& player, Request& request) {
  const bool open = player.state<Events>().worldBoss == Events::kOpen;
  request.reply(open ? Body().u32(Player::kSerial, 1, 9101) : Body().u32(Player::kSerial, 2));
}

void worldBossState(Player& player, Request& request) {
  if (player.state<Events>().worldBoss != Events::kOpen) return request.reply(Body().u32(Player::kSerial, 0));
  request.reply(Body()
                    .u32(Player::kSerial, 1)
                    .u64(player.nowMs() + kHourMs)
                    .u32(9001, kBossPartner, kBossLevel, kBossHp, player.state<EventPlay>().bossHp, 2001)
                    .append(ranking(player, player.state<EventPlay>().bossDamage)));
}

Body ownState(const EventPlay& play, bool worldBoss) {
  const int damage = worldBoss ? play.bossDamage : play.guildBossDamage;
  Body own =
      Player::head().u32(play.dead ? 2 : 1).u64(play.dead ? 45'000 : 0).u32(damage, play.attackBoosts, play.critBoosts);
  return worldBoss ? own.u32(play.revivals) : own;
}

void revive(Player& player, Request& request) {
  EventPlay& play = player.state<EventPlay>();
  if (!play.dead) return request.reply(Player::head().u32(5).u64(0, 0, 0));
  play.dead = false;
  ++play.revivals;
  const Character& character = player.state<Character>();
  request.reply(Player::head().u32(1).u64(character.silver, character.gold - 10, character.giftGold));
}

void boost(Player& player, Request& request) {
  request.skipHead();
  const int type = request.u32();
  EventPlay& play = player.state<EventPlay>();
  ++(type == 1 ? play.attackBoosts : play.critBoosts);
  const Character& character = player.state<Character>();
  request.reply(Player::head().u32(type, 1).u64(character.silver, character.gold - 20, character.giftGold));
}

void enterGuildBoss(Player& player, Request& request) {
  const bool open = player.state<Events>().guildBoss;
  const int guild = player.state<Character>().guildId;
  request.reply(open ? Player::head().u32(1, guild, 9102) : Player::head().u32(2, guild));
}

void guildBossState(Player& player, Request& request) {
  if (!player.state<Events>().guildBoss) return request.reply(Player::head().u32(0));
  request.reply(
      Player::head()
          .u32(1, 9002, kGuildBossPartner, kGuildBossLevel, kGuildBossHp, player.state<EventPlay>().guildBossHp, 2001)
          .u64(player.nowMs() + kHourMs, 0)
          .append(ranking(player, player.state<EventPlay>().guildBossDamage)));
}

void enterSiege(Player& player, Request& request) {
  const bool open = player.state<Events>().siege == Events::kOpen;
  request.reply(open ? Body().u32(Player::kSerial, 1, 9103) : Body().u32(Player::kSerial, 2));
}

void siegeState(Player& player, Request& request) {
  const bool open = player.state<Events>().siege == Events::kOpen;
  const std::set<int>& beaten = player.state<EventPlay>().siegeBeaten;
  Body reply =
      Body().u32(Player::kSerial, open ? 1 : 0, 900, 1).u64(player.nowMs() + kHourMs, 0).u32(std::size(kSiegeWave));
  // A beaten monster keeps its entry with no HP left.
  for (const SiegeMonster& monster : kSiegeWave) {
    reply.u32(monster.id, monster.row, monster.level, monster.hp, beaten.contains(monster.id) ? 0 : monster.hpLeft,
              2001);
  }
  request.reply(reply);
}

void siegeRanking(Player& player, Request& request) {
  request.reply(Body()
                    .u32(Player::kSerial)
                    .append(ranking(player, player.state<EventPlay>().siegeDamage))
                    .u32(3, 1, 1200, 2, 56, 3, 7));
}

void ownSiege(Player& player, Request& request) {
  const EventPlay& play = player.state<EventPlay>();
  request.reply(
      Player::head().u32(play.dead ? 2 : 1).u64(play.dead ? 45'000 : 0).u32(play.siegeDamage, 0, 1, 1, 5'000));
}

void enterIsland(Player& player, Request& request) {
  request.reply(Player::head().u32(player.state<Events>().islandWar ? 1 : 0));
}

void islandState(Player& player, Request& request) {
  const bool open = player.state<Events>().islandWar;
  request.reply(Player::head().u32(open ? 1 : 0).u64(open ? player.nowMs() + kHourMs : 0).u32(0, 0));
}

void joinQueue(Player& player, Request& request) {
  request.skipHead();
  player.state<EventPlay>().queued = request.u32() == 0;
  request.reply(Player::head().u32(1));
}

/// The players who defend the island, in the order of the queue to attack them.
struct Defender {
  int id;
  std::string_view name;
  int quality, faction, level;
};
constexpr Defender kDefenders[] = {{300001, "守岛人甲", 4, 3, 38}, {300002, "守岛人乙", 2, 3, 41}};
/// What the player's guild mate and the player had won before this login; the player's guild leads the guilds.
constexpr int kMatePoints = 900, kOwnPoints = 600, kOwnGuildPoints = 900;

/// The defenders whom the player has not beaten yet, as a list of summaries.
Body defendersLeft(const EventPlay& play) {
  Body list;
  int count = 0;
  for (const Defender& defender : kDefenders) {
    if (play.islandBeaten.contains(defender.id)) continue;
    list.append(summary(defender.id, defender.name, defender.quality, defender.faction, defender.level));
    ++count;
  }
  return Body().u32(count).append(list);
}

Body islandBoss(const EventPlay& play) { return Body().u32(9004, 1203, 35, 200'000, play.islandBossHp, 2001); }

void islandQueue(Player& player, Request& request) {
  const EventPlay& play = player.state<EventPlay>();
  request.reply(Player::head().u32(1).append(defendersLeft(play)).append(islandBoss(play)));
}

// The island war's member ranking, best first: a guild mate, and the player under the character's own name.
void memberRanking(Player& player, Request& request) {
  const EventPlay& play = player.state<EventPlay>();
  const Body mate = Body().u32(200001).sized(Body().text("海风")).u32(5, 1, kMatePoints);
  const int own = kOwnPoints + play.islandPoints;
  const Character& me = player.state<Character>();
  const Body self = Body().u32(Player::kCharacterId).sized(Body().text(me.name)).u32(3, me.faction, own);
  Body reply = Player::head().u32(2);
  if (own > kMatePoints) {
    reply.append(self).append(mate);
  } else {
    reply.append(mate).append(self);
  }
  request.reply(reply.append(islandBoss(play)));
}

void ownIsland(Player& player, Request& request) {
  const EventPlay& play = player.state<EventPlay>();
  request.reply(Player::head().u32(play.dead ? 2 : 1).u64(play.dead ? 45'000 : 0).u32(kOwnPoints + play.islandPoints));
}

/// An island fight's end: a defender beaten leaves the queue, a blow won on the boss comes off its HP, and the fight
/// brings the points that the war's settings give for a win or a loss. The opponent's id, 0 for the boss, is the
/// last word of the fight's start.
void endIslandFight(Player& player, Request& request, bool won) {
  constexpr int kBlowOnTheBoss = 50'000;
  request.skip(request.remaining() - 4);
  const int opponent = request.u32();
  EventPlay& play = player.state<EventPlay>();
  const Row& settings = player.sheet("UnionSystem_IslandFightConfig").row(1);
  play.islandPoints += settings.number(won ? "Win_Point" : "Lose_Point");
  if (!won) return;
  if (opponent == 0) {
    play.islandBossHp = std::max(0, play.islandBossHp - kBlowOnTheBoss);
  } else {
    play.islandBeaten.insert(opponent);
  }
}

/// A boss outlasts a fight: the player deals one blow, which comes off the boss's HP and goes to the player's damage.
/// Only the blow that takes the boss's last HP wins the fight.
FightRecord bossFight(Player& player, int mode, int monsters) {
  constexpr int kBlow = 3'000;
  EventPlay& play = player.state<EventPlay>();
  const bool world = mode == EventPlay::kBossMode;
  int& hp = world ? play.bossHp : play.guildBossHp;
  int& damage = world ? play.bossDamage : play.guildBossDamage;
  if (hp <= kBlow) {
    damage += std::exchange(hp, 0);
    return shortWin(player, monsterTeam(player, monsters));
  }
  FightRecord fight(playerTeam(player), monsterTeam(player, monsters));
  const Fighter& boss = fight.defenders.fighters.at(0);
  fight.round().attack({.user = fight.attackers.fighters.at(0).id}, {{boss.id, std::min(kBlow, boss.hp - 1)}});
  hp -= kBlow;
  damage += kBlow;
  return fight;
}

/// The siege's monster that the fight's start named, last in the request, leaves the wave.
void beatSiegeMonster(EventPlay& play, Request& request) {
  request.skip(request.remaining() - 4);
  const int id = request.u32();
  for (const SiegeMonster& monster : kSiegeWave) {
    if (monster.id != id || play.siegeBeaten.contains(id)) continue;
    play.siegeBeaten.insert(id);
    play.siegeDamage += monster.hpLeft;
  }
}

/// A fight of the event: won or lost as the journey arranged, or refused with `refusal` when it is above 0.
void eventFight(Player& player, Request& request, int refusalId, int mode, int monsters) {
  EventPlay& play = player.state<EventPlay>();
  if (play.refusal > 0) {
    const Body refusal = refusalId == 20237   ? Player::head().u32(0).append(defendersLeft(play))
                         : refusalId == 20204 ? Player::head().u32(11, play.refusal)
                                              : Player::head().u32(play.refusal);
    return request.reply(refusalId, refusal);
  }
  FightRecord fight = play.loseNext ? loss(player, monsterTeam(player, monsters))
                      : mode == EventPlay::kBossMode || mode == EventPlay::kGuildBossMode
                          ? bossFight(player, mode, monsters)
                          : shortWin(player, monsterTeam(player, monsters));
  if (mode == EventPlay::kSiegeMode && fight.attackersWon()) beatSiegeMonster(play, request);
  if (mode == EventPlay::kIslandMode) endIslandFight(player, request, fight.attackersWon());
  fight.mode = mode;
  fight.id = 4'294'967'296LL + 17;
  fight.grant(player, {.silver = 100, .experience = play.fightExperience});
  play.dead = play.loseNext;
  fight.pushTo(player);
}

/// KESRA_SANDBOX_EVENTS=open in the sandbox's environment opens the four events at every login, so that they can be
/// played by hand; the menu hears of the world boss and the siege as it would from a real server.
void openEventsByHand(Player& player) {
  if (!eventsOpenByHand()) return;
  auto& events = player.state<Events>();
  events.worldBoss = events.siege = Events::kOpen;
  events.islandWar = events.guildBoss = true;
  player.push(30040, Body().u32(0, Events::kOpen));
  player.push(30043, Body().u32(0, Events::kOpen));
}

// The island war's guild ranking: the timed events' window and the guild's island tab both ask it.
void sendIslandRanking(Player& player, Request& request) {
  Body reply = Body().u32(Player::kSerial, 4);
  // The player's own guild leads. Each guild has a quality of the colour table, so that no name is left in the
  // table's black on the war's dark plates.
  const int ids[] = {GuildWorld::kOwnGuild, 88, 62, 7};
  const std::string names[] = {"海狼帮", guildName(88), markedOr(player, "<i>斜体</i>", "怒涛会"), guildName(7)};
  // The own guild flies its members' faction, as the guild battle's ranking shows it; the others one each.
  const int ownPoints = kOwnGuildPoints + player.state<EventPlay>().islandPoints;
  const int ownFaction = player.state<Character>().faction;
  for (int i = 0; i < 4; ++i) {
    reply.u32(ids[i]).sized(Body().text(names[i]));
    reply.u32(i + 1, i == 0 ? ownFaction : i, i == 0 ? ownPoints : kOwnGuildPoints - 100 * i);
  }
  request.reply(reply);
}

const Feature kEvents([](Routes& on) {
  on.event("entered", openEventsByHand);
  on.request(10238, sendIslandRanking);
  on.request(10188, [](Player& p, Request& r) { eventFight(p, r, 20188, EventPlay::kBossMode, kWorldBossFight); });
  on.request(10266, [](Player& p, Request& r) { eventFight(p, r, 20266, EventPlay::kGuildBossMode, kGuildBossFight); });
  on.request(10204, [](Player& p, Request& r) { eventFight(p, r, 20204, EventPlay::kSiegeMode, 6001); });
  on.request(10237, [](Player& p, Request& r) { eventFight(p, r, 20237, EventPlay::kIslandMode, 6002); });
  on.request(10178, enterWorldBoss);
  on.request(10180, worldBossState);
  on.request(10181, [](Player& player, Request& request) { request.reply(ownState(player.state<EventPlay>(), true)); });
  on.request(10182, revive);
  on.request(10183, boost);
  on.request(10258, enterGuildBoss);
  on.request(10260, guildBossState);
  on.request(10262,
             [](Player& player, Request& request) { request.reply(ownState(player.state<EventPlay>(), false)); });
  on.request(10263, revive);
  on.request(10197, enterSiege);
  on.request(10199, siegeState);
  on.request(10200, siegeRanking);
  on.request(10201, ownSiege);
  on.request(10202, revive);
  on.reply(10203, Player::head().u32(1));
  on.request(10233, enterIsland);
  on.request(10240, islandState);
  on.request(10235, joinQueue);
  on.request(10236, islandQueue);
  on.request(10239, memberRanking);
  on.request(10269, ownIsland);
  on.request(10271, revive);
  on.ignore({10194, 10205, 10267, 10290});
});

}  // namespace
}  // namespace sandbox

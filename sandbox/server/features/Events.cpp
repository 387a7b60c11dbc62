// The timed combat events: the world boss, the guild boss, the siege and the island war, switched by `Events`.
#include "sandbox/server/features/Events.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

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

/// The island as the last war of the sandbox played by hand left it, for the next login.
std::optional<IslandHold>& heldByHand() {
  static std::optional<IslandHold> held;
  return held;
}

/// The guild that has tried to take the island from the player's guild.
constexpr int kChallengers = 88;

/// The players who defend the island against the player, and those of the challenging guild who attack it when the
/// player's guild holds it, in the order of the queue to attack them.
constexpr Islander kDefenders[] = {{300001, "守岛人甲", 4, 3, 38, 1001}, {300002, "守岛人乙", 2, 3, 41, 1001}};
constexpr Islander kAttackers[] = {{300101, "怒涛阿洛", 3, 2, 36, 1003}, {300102, "赤帆薇拉", 5, 1, 44, 1006}};

}  // namespace

const Islander* islander(int characterId) {
  for (const auto* side : {&kDefenders, &kAttackers}) {
    const auto found = std::ranges::find(*side, characterId, &Islander::id);
    if (found != std::end(*side)) return &*found;
  }
  return nullptr;
}

IslandHold::IslandHold(Player&)
    : guild(kChallengers),
      name(guildName(kChallengers)),
      lastTurn(GuildWorld::kOwnGuild),
      lastTurnName(guildName(GuildWorld::kOwnGuild)) {
  if (eventsOpenByHand() && heldByHand()) *this = *heldByHand();
}

namespace {

/// Each boss's own id, and its look, level and HP.
constexpr int kWorldBoss = 9001, kGuildBoss = 9002;
constexpr int kBossPartner = 1203, kBossLevel = 30, kBossHp = 100'000;
constexpr int kGuildBossPartner = 1201, kGuildBossLevel = 25, kGuildBossHp = 50'000;
/// The line-ups of the three boss fights: the boss alone.
constexpr int kWorldBossFight = 6101, kGuildBossFight = 6102, kIslandBossFight = 6103;
constexpr std::int64_t kHourMs = 3'600'000;

/// The siege's one wave: three monsters, the first already hurt. The client's tables draw the last two, a sailor and
/// its crab, as one group, but on the large screen each alone: the crab falls with its sailor, or alone.
struct SiegeMonster {
  int id, row, level, hp, hpLeft;
  int escort = 0;  ///< The monster that falls with this one.
};
constexpr SiegeMonster kSiegeWave[] = {{11, 1, 5, 300, 180}, {12, 2, 6, 420, 420, 13}, {13, 3, 4, 300, 300}};

Body summary(int id, std::string_view name, int quality, int faction, int level = 40, int figure = 1001) {
  return Body().u32(id, figure).sized(Body().text(name)).u32(level, 1, quality, 0, faction, 0, 0);
}

Body ownSummary(Player& player) {
  const Character& me = player.state<Character>();
  return summary(Player::kCharacterId, me.name, 3, me.faction);
}

/// A row of a damage ranking: who, and what he has dealt.
struct Ranked {
  Body summary;
  int damage;
};

/// The two other players of the server's rankings, with what each has dealt.
std::vector<Ranked> rivals(Player& player, int first = 12'345, int second = 1'000) {
  return {{summary(200001, "海风", 5, 1), first},
          {summary(200003, markedOr(player, "<b>潮</b>", "潮生"), 2, 0), second}};
}

/// The world boss's other fighters are the server's two other players: between them they have dealt all the boss has
/// lost but the player's own blows, the first by far the larger share.
std::vector<Ranked> worldBossRivals(Player& player) {
  const EventPlay& play = player.state<EventPlay>();
  const int dealt = std::max(0, kBossHp - play.bossHp - play.bossDamage);
  return rivals(player, dealt - dealt / 12, dealt / 12);
}

/// The guild boss's other fighters are the guild's first two members, of the guild's faction: between them they have
/// dealt all the boss has lost but the player's own blows, the officer the larger share.
std::vector<Ranked> guildMates(Player& player) {
  const EventPlay& play = player.state<EventPlay>();
  const int dealt = std::max(0, kGuildBossHp - play.guildBossHp - play.guildBossDamage);
  const auto& members = player.state<GuildWorld>().members;
  const int faction = player.state<Character>().faction;
  std::vector<Ranked> mates;
  for (std::size_t i = 0; i < 2 && i < members.size(); ++i) {
    const auto& member = members[i];
    const int share = i == 0 ? dealt - dealt / 4 : dealt / 4;
    mates.push_back({summary(member.id, member.name, member.quality, faction, member.level), share});
  }
  return mates;
}

/// The damage ranking, best first: the other players and the player under the character's own name and faction, in
/// order of their damage. An event's end gives each rank its rewards, one list each, the best rank the first.
Body ranking(Player& player, std::vector<Ranked> entries, int ownDamage, std::span<const Body> rewards = {}) {
  entries.insert(entries.begin() + std::min<std::size_t>(1, entries.size()), {ownSummary(player), ownDamage});
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Ranked& a, const Ranked& b) { return a.damage > b.damage; });
  Body list = Body().u32(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    list.append(entries[i].summary).u32(entries[i].damage);
    if (i < rewards.size()) list.append(rewards[i]);
  }
  return list;
}

/// A list of rewards: silver, and the chest of that many where there is one.
Body rewards(int silver, int chests = 0) {
  constexpr int kSilver = 1, kItem = 8, kChest = 2101;
  Body list = Body().u32(chests > 0 ? 2 : 1).u32(kSilver, 1, silver);
  return chests > 0 ? list.u32(kItem, 3, kChest, 0, chests) : list;
}

/// What the ranks of an event's end bring, best first.
const Body kRankRewards[] = {rewards(50'000, 3), rewards(30'000, 2), rewards(10'000, 1)};

/// The boss's name as its row of the event monsters gives it, by the boss's own id.
Body bossName(const Player& player, int boss) {
  return Body().sized(Body().text(player.sheet("MonsterSystem_EventMonsterTemp").row(boss).text("monster_name")));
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
                    .u32(kWorldBoss, kBossPartner, kBossLevel, kBossHp, player.state<EventPlay>().bossHp, 2001)
                    .append(ranking(player, worldBossRivals(player), player.state<EventPlay>().bossDamage)));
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
  // The gold paid stays paid: the purse that later replies report is the one left after it.
  Character& character = player.state<Character>();
  character.gold -= 10;
  request.reply(Player::head().u32(1).u64(character.silver, character.gold, character.giftGold));
}

void boost(Player& player, Request& request) {
  request.skipHead();
  const int type = request.u32();
  EventPlay& play = player.state<EventPlay>();
  ++(type == 1 ? play.attackBoosts : play.critBoosts);
  Character& character = player.state<Character>();
  character.gold -= 20;
  request.reply(Player::head().u32(type, 1).u64(character.silver, character.gold, character.giftGold));
}

void enterGuildBoss(Player& player, Request& request) {
  const bool open = player.state<Events>().guildBoss;
  const int guild = player.state<Character>().guildId;
  request.reply(open ? Player::head().u32(1, guild, 9102) : Player::head().u32(2, guild));
}

void guildBossState(Player& player, Request& request) {
  if (!player.state<Events>().guildBoss) return request.reply(Player::head().u32(0));
  request.reply(Player::head()
                    .u32(1, kGuildBoss, kGuildBossPartner, kGuildBossLevel, kGuildBossHp,
                         player.state<EventPlay>().guildBossHp, 2001)
                    .u64(player.nowMs() + kHourMs, 0)
                    .append(ranking(player, guildMates(player), player.state<EventPlay>().guildBossDamage)));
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
                    .append(ranking(player, rivals(player), player.state<EventPlay>().siegeDamage))
                    .u32(3, 1, 1200, 2, 56, 3, 7));
}

void ownSiege(Player& player, Request& request) {
  const EventPlay& play = player.state<EventPlay>();
  request.reply(
      Player::head().u32(play.dead ? 2 : 1).u64(play.dead ? 45'000 : 0).u32(play.siegeDamage, 0, 1, 1, 5'000));
}

struct GuildNamed {
  int id;
  std::string name;
};

/// The player's guild; the island's rankings count a player without one in the sandbox's own guild.
GuildNamed ownGuild(Player& player) {
  const Character& me = player.state<Character>();
  if (me.guildId != 0) return {me.guildId, me.guildName};
  return {GuildWorld::kOwnGuild, guildName(GuildWorld::kOwnGuild)};
}

/// A guild that holds the island defends it.
bool defends(Player& player) { return ownGuild(player).id == player.state<IslandHold>().guild; }

/// The war is over: the attackers have taken the island (result 1) or the defenders have held it to the end (2).
/// Everyone hears who holds it now.
void endIslandWar(Player& player, int result) {
  Events& events = player.state<Events>();
  if (!events.islandWar) return;
  events.islandWar = false;
  IslandHold& island = player.state<IslandHold>();
  const GuildNamed attackers = defends(player) ? GuildNamed{kChallengers, guildName(kChallengers)} : ownGuild(player);
  if (result == 1) {
    island.lastTurn = std::exchange(island.guild, attackers.id);
    island.lastTurnName = std::exchange(island.name, attackers.name);
    island.defences = 0;
  } else {
    island.lastTurn = attackers.id;
    island.lastTurnName = attackers.name;
    ++island.defences;
  }
  island.result = result;
  if (eventsOpenByHand()) heldByHand() = island;
  player.push(30228, Body().u32(Player::kSerial, result).text(32, island.name));
}

void enterIsland(Player& player, Request& request) {
  const int side = !player.state<Events>().islandWar ? 0 : defends(player) ? 2 : 1;
  request.reply(Player::head().u32(side));
}

/// The war's end as its countdown tells it, set when the war is first asked about; the defenders win when it comes.
std::int64_t islandEnd(Player& player) {
  EventPlay& play = player.state<EventPlay>();
  if (play.islandEndsAt == 0) {
    play.islandEndsAt = player.nowMs() + play.islandWarMs;
    player.after(play.islandWarMs, [](Player& p) { endIslandWar(p, 2); });
  }
  return play.islandEndsAt;
}

void islandState(Player& player, Request& request) {
  const bool open = player.state<Events>().islandWar;
  request.reply(Player::head().u32(open ? 1 : 0).u64(open ? islandEnd(player) : 0).u32(0, 0));
}

/// Done only where the player's place in the queue changes: a second leave sent before the first one's answer, or a
/// join of one already queued, changes nothing, and the client, which turns its flag over at each done, keeps it as
/// the queue stands.
void joinQueue(Player& player, Request& request) {
  request.skipHead();
  const bool join = request.u32() == 0;
  const bool changed = std::exchange(player.state<EventPlay>().queued, join) != join;
  request.reply(Player::head().u32(changed ? 1 : 0));
}

std::span<const Islander> otherSide(Player& player) {
  if (defends(player)) return kAttackers;
  return kDefenders;
}
/// What the player's guild mate and the player had won before this login. A guild holds what its members won, so the
/// player's guild leads the guilds with the two together.
constexpr int kMatePoints = 900, kOwnPoints = 600, kOtherGuildPoints = 900;

/// The players of the other side whom the player has not beaten yet, as a list of summaries.
Body opponentsLeft(Player& player) {
  const EventPlay& play = player.state<EventPlay>();
  Body list;
  int count = 0;
  for (const Islander& other : otherSide(player)) {
    if (play.islandBeaten.contains(other.id)) continue;
    list.append(summary(other.id, other.name, other.quality, other.faction, other.level, other.look));
    ++count;
  }
  return Body().u32(count).append(list);
}

Body islandBoss(const EventPlay& play) { return Body().u32(9004, 1203, 35, 200'000, play.islandBossHp, 2001); }

void islandQueue(Player& player, Request& request) {
  const EventPlay& play = player.state<EventPlay>();
  request.reply(Player::head().u32(1).append(opponentsLeft(player)).append(islandBoss(play)));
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

/// The opponent of an island fight, the last word of the fight's start: a player of the other side, fought as his
/// own side, or 0 for the island's boss.
Team islandFoes(Player& player, int opponent) {
  for (const Islander& other : otherSide(player)) {
    if (other.id != opponent) continue;
    return captainSide(player, {.id = other.id,
                                .name = std::string(other.name),
                                .look = other.look,
                                .level = other.level,
                                .quality = other.quality});
  }
  return monsterTeam(player, kIslandBossFight);
}

/// An island fight's end: a player beaten leaves the queue, a blow won on the boss comes off its HP, and the fight
/// brings the points that the war's settings give for a win or a loss. The blow that takes the boss's last HP takes
/// the island: then it answers true.
bool endIslandFight(Player& player, int opponent, bool won) {
  constexpr int kBlowOnTheBoss = 50'000;
  EventPlay& play = player.state<EventPlay>();
  const Row& settings = player.sheet("UnionSystem_IslandFightConfig").row(1);
  play.islandPoints += settings.number(won ? "Win_Point" : "Lose_Point");
  if (!won) return false;
  if (opponent != 0) {
    play.islandBeaten.insert(opponent);
    return false;
  }
  if (play.islandBossHp == 0) return false;
  play.islandBossHp = std::max(0, play.islandBossHp - kBlowOnTheBoss);
  return play.islandBossHp == 0;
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

/// The siege's monster that the fight's start named leaves the wave; the last one of it beaten ends the siege.
bool beatSiegeMonster(EventPlay& play, int id) {
  const std::size_t before = play.siegeBeaten.size();
  for (const SiegeMonster& monster : kSiegeWave) {
    if (monster.id != id || play.siegeBeaten.contains(id)) continue;
    play.siegeBeaten.insert(id);
    play.siegeDamage += monster.hpLeft;
    if (monster.escort != 0) beatSiegeMonster(play, monster.escort);
  }
  return play.siegeBeaten.size() > before && play.siegeBeaten.size() == std::size(kSiegeWave);
}

/// The world boss has fallen to the player's last blow: everyone hears the ranking, the killer and what each won,
/// and the boss is gone.
void endWorldBoss(Player& player) {
  Events& events = player.state<Events>();
  events.worldBoss = Events::kClosed;
  const EventPlay& play = player.state<EventPlay>();
  player.push(30231, Body()
                         .u32(Player::kSerial, kBossHp)
                         .append(ranking(player, worldBossRivals(player), play.bossDamage, kRankRewards))
                         .u32(1)
                         .append(ownSummary(player))
                         .append(bossName(player, kWorldBoss))
                         .append(rewards(20'000, 1)));
  player.push(30040, Body().u32(0, Events::kClosed));
}

/// The guild boss has fallen to the player's last blow: the guild hears its ranking and the killer's reward, and the
/// boss is gone from the guild.
void endGuildBoss(Player& player) {
  player.state<Events>().guildBoss = false;
  player.state<GuildWorld>().bossState = 0;
  const EventPlay& play = player.state<EventPlay>();
  player.push(30230, Body()
                         .u32(Player::kSerial, player.state<Character>().guildId, kGuildBossHp)
                         .append(ranking(player, guildMates(player), play.guildBossDamage))
                         .u32(1)
                         .append(ownSummary(player))
                         .append(bossName(player, kGuildBoss))
                         .append(rewards(10'000, 1)));
}

/// The siege's last monster is beaten: everyone hears the ranking and what each won, and the siege is over.
void endSiege(Player& player) {
  player.state<Events>().siege = Events::kClosed;
  int total = 0;
  for (const SiegeMonster& monster : kSiegeWave) total += monster.hp;
  player.push(30232, Body()
                         .u32(Player::kSerial, total)
                         .append(ranking(player, rivals(player), player.state<EventPlay>().siegeDamage, kRankRewards)));
  player.push(30043, Body().u32(0, Events::kClosed));
}

/// A fight of the event: won or lost as the journey arranged, or refused with `refusal` when it is above 0.
void eventFight(Player& player, Request& request, int refusalId, int mode, int monsters) {
  EventPlay& play = player.state<EventPlay>();
  if (play.refusal > 0) {
    const Body refusal = refusalId == 20237   ? Player::head().u32(0).append(opponentsLeft(player))
                         : refusalId == 20204 ? Player::head().u32(11, play.refusal)
                                              : Player::head().u32(play.refusal);
    return request.reply(refusalId, refusal);
  }
  // The guild boss takes as many challenges a day as its table allows each member, and refuses any past them.
  if (mode == EventPlay::kGuildBossMode) {
    int& challenges = player.state<GuildWorld>().challenges;
    constexpr int kNoChallengesLeft = 6;
    const Row& rules = player.sheet("UnionSystem_UnionBossConfigTemp").row(1);
    if (challenges >= rules.number("Challenge_Count")) {
      return request.reply(refusalId, Player::head().u32(kNoChallengesLeft));
    }
    ++challenges;
  }
  // The siege's monster or the island's opponent (0 for its boss) is the last word of the fight's start.
  int opponent = 0;
  if (request.remaining() >= 4) {
    request.skip(request.remaining() - 4);
    opponent = request.u32();
  }
  const bool bossMode = mode == EventPlay::kBossMode || mode == EventPlay::kGuildBossMode;
  const Team foes = mode == EventPlay::kIslandMode ? islandFoes(player, opponent) : monsterTeam(player, monsters);
  const int bossHpBefore = mode == EventPlay::kBossMode ? play.bossHp : play.guildBossHp;
  FightRecord fight = play.loseNext ? loss(player, foes)
                      : bossMode    ? bossFight(player, mode, monsters)
                                    : shortWin(player, foes);
  bool ended = false;
  if (mode == EventPlay::kSiegeMode && fight.attackersWon()) ended = beatSiegeMonster(play, opponent);
  if (mode == EventPlay::kIslandMode) ended = endIslandFight(player, opponent, fight.attackersWon());
  if (bossMode) ended = bossHpBefore > 0 && (mode == EventPlay::kBossMode ? play.bossHp : play.guildBossHp) == 0;
  fight.mode = mode;
  fight.id = 4'294'967'296LL + 17;
  fight.grant(player, {.silver = 100, .experience = play.fightExperience});
  play.dead = play.loseNext;
  fight.pushTo(player);
  if (!ended) return;
  if (mode == EventPlay::kBossMode) endWorldBoss(player);
  if (mode == EventPlay::kGuildBossMode) endGuildBoss(player);
  if (mode == EventPlay::kSiegeMode) endSiege(player);
  if (mode == EventPlay::kIslandMode) endIslandWar(player, 1);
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
  const GuildNamed own = ownGuild(player);
  const int ids[] = {own.id, kChallengers, 62, 7};
  const std::string names[] = {own.name, guildName(kChallengers), markedOr(player, "<i>斜体</i>", "怒涛会"),
                               guildName(7)};
  // The own guild flies its members' faction, as the guild battle's ranking shows it; the others one each.
  const int ownPoints = kMatePoints + kOwnPoints + player.state<EventPlay>().islandPoints;
  const int ownFaction = player.state<Character>().faction;
  for (int i = 0; i < 4; ++i) {
    reply.u32(ids[i]).sized(Body().text(names[i]));
    reply.u32(i + 1, i == 0 ? ownFaction : i, i == 0 ? ownPoints : kOtherGuildPoints - 100 * i);
  }
  request.reply(reply);
}

const Feature kEvents([](Routes& on) {
  on.event("entered", openEventsByHand);
  on.request(10238, sendIslandRanking);
  on.request(10188, [](Player& p, Request& r) { eventFight(p, r, 20188, EventPlay::kBossMode, kWorldBossFight); });
  on.request(10266, [](Player& p, Request& r) { eventFight(p, r, 20266, EventPlay::kGuildBossMode, kGuildBossFight); });
  on.request(10204, [](Player& p, Request& r) { eventFight(p, r, 20204, EventPlay::kSiegeMode, 6001); });
  on.request(10237, [](Player& p, Request& r) { eventFight(p, r, 20237, EventPlay::kIslandMode, kIslandBossFight); });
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

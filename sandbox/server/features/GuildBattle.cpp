// The guild battle: its state, the sign-up, the rankings after it, and a scripted war of a few turns.
#include "sandbox/server/features/GuildBattle.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Guild.h"

namespace sandbox {
namespace {

constexpr int kSignedUp = GuildBattle::kSignedUp, kNotSignedUp = GuildBattle::kNotSignedUp;
constexpr int kFighting = 3, kOver = 4;
constexpr std::int64_t kTurnMs = 16000;
/// On the clock, the sign-up stays open this long from the login, at a time told from the start as a server tells it:
/// signing up does not move it.
constexpr int kSignUpOnTheClockMs = 120'000;
/// On the clock, the war begins this long after the sign-up has closed.
constexpr int kPhaseMs = 10000;
/// Without a clock that moves the war, the sign-up stays open ten minutes and the war begins five after it closes.
constexpr std::int64_t kSignUpMs = 600000, kBeforeTheWarMs = 300000;
/// The last turn of the script: the guild has no fighter left.
constexpr int kLastTurn = 4;
/// On the clock the war ends with the last turn in which the guild still has fighters.
constexpr int kLastTurnOnTheClock = kLastTurn - 1;
/// The guilds that the player's guild meets.
constexpr const char* kOtherGuilds[] = {"黑帆会", "怒涛帮", "金锚商会", "赤潮"};
/// The guild ranking's place of the player's guild, from 0.
constexpr int kOwnGuildPlace = 2;
constexpr const char* kBattleMates[] = {"雷恩", "米拉", "奥托", "卡洛"};
/// The best fighters of the other guilds, by the guild's place among them.
constexpr const char* kOtherFighters[] = {"铁须", "浪客", "金牙", "赤鳍"};

GuildBattle& battleOf(Player& player) { return player.state<GuildBattle>(); }

std::string ownGuild(Player& player) { return player.state<Character>().guildName; }
const char* otherGuild(int n) { return kOtherGuilds[n % std::size(kOtherGuilds)]; }
/// The guild at that place of the ranking, from 0.
std::string guildAt(Player& player, int place) {
  return place == kOwnGuildPlace ? ownGuild(player) : otherGuild(place < kOwnGuildPlace ? place : place - 1);
}
int& phaseOf(Player& player) { return player.state<Events>().guildBattle; }

/// The turn by the time since the war began, from 1.
int turnOf(Player& player) {
  auto& battle = battleOf(player);
  if (battle.startMs == 0) battle.startMs = player.nowMs();
  const int last = battle.onTheClock ? kLastTurnOnTheClock : kLastTurn;
  return std::min<int>(last, 1 + static_cast<int>((player.nowMs() - battle.startMs) / kTurnMs));
}

/// The time to the next turn, or to the war's end where the clock has set one before it.
std::int64_t timeToTheNextTurn(Player& player) {
  const auto& battle = battleOf(player);
  const std::int64_t now = player.nowMs(), next = kTurnMs - (now - battle.startMs) % kTurnMs;
  return battle.stateEndsMs > 0 ? std::clamp<std::int64_t>(battle.stateEndsMs - now, 0, next) : next;
}

Body summary(int id, std::string_view name, int quality, int camp) {
  return Body().u32(id, 0).sized(Body().text(name)).u32(40, 0, quality, 0, camp, 0, 0);
}

struct Fighter {
  int id;
  std::string name;
  int maxHP;
  /// What the duels so far have left him.
  int hp = maxHP;
};

/// A duel that does not sink the guild's fighter takes this much of his HP.
constexpr int kDuelDamage = 150;

/// Turn 2 is a bye for the whole guild.
bool hasDuels(int turn) { return turn != 2; }

/// Whether the guild's fighter sinks in his duel of the turn: 雷恩 in turn 1; the player in turn 3, and off the clock
/// every mate with him, so that the guild has nobody left for turn 4; on the clock the war ends with turn 3, the mates
/// still afloat.
bool sinks(Player& player, const Fighter& fighter, int turn) {
  if (turn == 1) return fighter.id == 8100;
  return turn == 3 && (fighter.id == Player::kCharacterId || !battleOf(player).onTheClock);
}

/// The guild's fighters before a turn, each with the HP that his duels have left: the player and the mates still
/// afloat, as the turns before have played.
std::vector<Fighter> fightersBefore(Player& player, int turn) {
  std::vector<Fighter> fighters{{Player::kCharacterId, player.state<Character>().name, 1000}};
  for (int mate = 0; mate < 4; ++mate) fighters.push_back({8100 + mate, kBattleMates[mate], 900});
  for (int past = 1; past < turn; ++past) {
    if (!hasDuels(past)) continue;
    std::erase_if(fighters, [&](const Fighter& fighter) { return sinks(player, fighter, past); });
    for (auto& fighter : fighters) fighter.hp -= kDuelDamage;
  }
  return fighters;
}

/// The war's ships sail in the fleet's looks (3 to 5), which its own sheet lists: the chart's two lower looks are drawn
/// smaller on the narrow screen, where the chart must hold its islands.
int shipLook(int lane) { return 3 + lane % 3; }

Body duel(Player& player, const Fighter& own, int turn, int lane) {
  const bool knockOut = sinks(player, own, turn);
  const int before = own.hp, after = knockOut ? 0 : before - kDuelDamage;
  const int enemyFull = 950, enemyAfter = knockOut ? 300 : 0;
  return Body()
      .sized(Body().text(ownGuild(player)))
      .u32(own.id, shipLook(lane))
      .sized(Body().text(own.name))
      .u32(40, 2 + lane % 3, 1 + lane % 3, own.maxHP, before, after)
      .sized(Body().text(otherGuild(turn + lane)))
      .u32(9000 + turn * 10 + lane, shipLook(lane + 1))
      .sized(Body().text(std::string("敌船") + std::to_string(lane + 1)))
      .u32(41, 1 + lane % 4, 1 + (lane + 2) % 3, enemyFull, enemyFull, enemyAfter);
}

/// Turn 1: every fighter meets one, and a sixth duel without the player's guild fighter. Turn 2: a bye for all.
/// Turn 3: the player is knocked out. Turn 4, which the war on the clock does not reach: nobody is left. Each turn's
/// fighters carry the HP and the wins that the turns before left them.
void sendTurn(Player& player, Request& request) {
  const int phase = phaseOf(player);
  if (phase != kFighting) {
    return request.reply(Player::head().u32(3, phase, 0).u64(0));
  }
  const int turn = turnOf(player);
  Body reply = Player::head().u32(1, phase, turn).u64(timeToTheNextTurn(player));
  const auto fighters = fightersBefore(player, turn);
  reply.u32(fighters.size());
  for (const auto& fighter : fighters) {
    reply.append(summary(fighter.id, fighter.name, 3, 2)).u32(fighter.maxHP, fighter.hp, turn - 1);
  }
  std::vector<Body> duels;
  for (std::size_t i = 0; i < fighters.size() && hasDuels(turn); ++i) {
    duels.push_back(duel(player, fighters[i], turn, static_cast<int>(i)));
  }
  if (turn == 1) duels.push_back(duel(player, {8200, "替补", 900}, turn, 5));
  reply.u32(duels.size());
  for (const auto& one : duels) reply.append(one);
  request.reply(reply);
}

/// The player's duels so far: won in turn 1, a bye in turn 2, lost in turn 3; a war that is over reports them all.
/// The first fight id needs all 64 bits.
void sendReport(Player& player, Request& request) {
  const int phase = phaseOf(player);
  const int turn = phase == kFighting ? turnOf(player) : phase == kOver ? kLastTurn : 0;
  Body entries;
  int count = 0;
  for (int fought : {1, 3}) {
    if (fought > turn) continue;
    ++count;
    entries.u32(fought, 41)
        .text(32, otherGuild(fought))
        .u32(9000 + fought)
        .text(32, std::string("敌船") + std::to_string(fought))
        .u32(1 + fought % 4, fought % 3 + 1, 1000, fought == 1 ? 850 : 0)
        .u64(fought == 1 ? (std::int64_t{1} << 32) + 77 : 5103);
  }
  request.reply(Player::head().u32(1000, count).append(entries));
}

/// The time left in the war's present state: to the sign-up's close, or to the war's start.
std::int64_t timeLeft(Player& player) {
  const int phase = phaseOf(player);
  if (phase != 1 && phase != 2) return 0;
  const auto& battle = battleOf(player);
  if (battle.stateEndsMs > 0) return std::max<std::int64_t>(battle.stateEndsMs - player.nowMs(), 0);
  return phase == 1 ? kSignUpMs : kBeforeTheWarMs;
}

void sendState(Player& player, Request& request) {
  request.reply(Player::head().u32(phaseOf(player), battleOf(player).signUp).u64(timeLeft(player)));
}

void nextPhase(Player& player);

void signUp(Player& player, Request& request) {
  auto& battle = battleOf(player);
  const int result = phaseOf(player) != 1 ? 3 : battle.signUp == kSignedUp ? 5 : 1;
  if (result == 1) battle.signUp = kSignedUp;
  request.reply(Player::head().u32(result));
}

void sendGuildRanks(Player& player, Request& request) {
  Body reply = Body().u32(Player::kSerial, 5);
  // The player's guild flies the player's own faction.
  const int ownFaction = player.state<Character>().faction;
  for (int rank = 0; rank < 5; ++rank) {
    reply.u32(300 + rank).text(32, guildAt(player, rank)).u32(rank == kOwnGuildPlace ? ownFaction : 1 + rank % 3);
  }
  request.reply(reply);
}

void sendPlayerRanks(Player& player, Request& request) {
  Body reply = Body().u32(Player::kSerial, 5);
  for (int rank = 0; rank < 5; ++rank) {
    const bool own = rank == kOwnGuildPlace;
    const int other = rank < kOwnGuildPlace ? rank : rank - 1;
    reply
        .append(summary(own ? Player::kCharacterId : 8300 + other,
                        own ? player.state<Character>().name : kOtherFighters[other], 1 + rank % 4,
                        own ? player.state<Character>().faction : 1 + rank % 3))
        .u32(300 + rank)
        .text(32, guildAt(player, rank))
        .u32(9 - rank);
  }
  request.reply(reply);
}

/// Moves the war to its next state and tells the client, as the server's clock would.
void nextPhase(Player& player) {
  int& phase = phaseOf(player);
  phase = phase >= kOver ? 1 : phase + 1;
  auto& battle = battleOf(player);
  if (phase == kFighting) battle.startMs = player.nowMs();
  // On the clock the war begins a little after the sign-up has closed, and is over as its last turn ends, the
  // guild's last fighters still afloat.
  const int lasts = phase == 2 ? kPhaseMs : phase == kFighting ? kLastTurnOnTheClock * kTurnMs : 0;
  battle.stateEndsMs = battle.onTheClock && lasts > 0 ? player.nowMs() + lasts : 0;
  player.push(30216, Body().u32(Player::kSerial, phase));
  if (battle.onTheClock && lasts > 0) player.after(lasts, nextPhase);
}

/// The veteran as a chief of 海狼帮 while the war takes sign-ups, and a war that then runs by the clock.
void joinAWarOnTheClock(Player& player) {
  if (!player.isVeteran()) return;
  auto& character = player.state<Character>();
  character.guildId = GuildWorld::kOwnGuild;
  character.guildName = "海狼帮";
  player.state<GuildWorld>().post = GuildWorld::kChief;
  phaseOf(player) = 1;
  auto& battle = battleOf(player);
  battle.onTheClock = true;
  battle.stateEndsMs = player.nowMs() + kSignUpOnTheClockMs;
  player.after(kSignUpOnTheClockMs, nextPhase);
}

const Feature kGuildBattle([](Routes& on) {
  on.request(10222, sendState);
  on.request(10225, signUp);
  on.request(10223, sendGuildRanks);
  on.request(10224, sendPlayerRanks);
  on.request(10226, sendReport);
  on.request(10227, sendTurn);
  on.event("guildBattleNext", nextPhase);
  on.event("guildWarOnTheClock", joinAWarOnTheClock);
});

}  // namespace
}  // namespace sandbox

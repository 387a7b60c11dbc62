// The arena ladder: the player's rank among challengers, the hero ranking, the two fight logs and the pushes.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/MarkupNames.h"

namespace sandbox {
namespace {

/// The seven ranks above the player's that the challenge list offers, with the player's own.
constexpr int kChallengersShown = 7;
constexpr std::int64_t kCooldownMs = 5 * 60 * 1000;
constexpr int kBuyPrice = 10, kSkipPrice = 50;
/// The row of BattleSystem_PvpConfig that prices a minute of cooldown.
constexpr int kCooldownPriceRow = 14;
/// A fight kept above 2^32, so that a cut id would replay another.
constexpr std::int64_t kBigFightId = (std::int64_t{1} << 32) + 77;
/// Where the player stands when the arena first opens.
constexpr int kFirstRank = 15;
/// The results of the fight log.
constexpr int kWon = 1, kLost = 2;
/// Rank skip, as the own state names it.
constexpr int kSkipOff = 1, kSkipOn = 2;

struct Rival {
  int id, look, quality, faction, level, title;
  const char* name;
  /// The name where markup names are on: markup, a comma or a word that the log reads as an action.
  const char* marked = nullptr;
};

// The ladder from first place down, each sailor once, each a player whose captain wears a main character's look; the
// player stands at the 15th place, between 独眼杰克 and 白鲨, whom the own log shows him beating. Their ids lie in
// the 8000s, apart from those of the ranking lists' players. Where markup names are on, names that look like log
// actions, a comma and markup are names too.
const Rival kRivals[] = {
    {8003, 1001, 6, 2, 60, 9, "风暴", "<i>风暴</i>"},
    {8001, 1005, 6, 1, 58, 9, "红胡子"},
    {8004, 1004, 5, 0, 56, 8, "珊瑚", "look"},
    {8002, 1006, 5, 3, 55, 8, "浪里白条"},
    {8005, 1003, 5, 1, 53, 7, "小满", "<u>小满</u>"},
    {8006, 1004, 5, 2, 51, 7, "铁锚老汤"},
    {8007, 1002, 4, 0, 50, 6, "金牙索菲"},
    {8008, 1002, 5, 1, 48, 6, "海鸥薇拉"},
    {8009, 1003, 4, 2, 45, 5, "海蛇"},
    {8010, 1004, 4, 0, 44, 5, "灰鲸"},
    {8011, 1005, 3, 3, 43, 4, "铁锚", "<b>铁锚</b>"},
    {8012, 1006, 3, 1, 41, 4, "黑帆"},
    {8013, 1001, 2, 0, 40, 3, "铁钩", "copy"},
    {8014, 1003, 2, 2, 38, 3, "独眼杰克"},
    {8016, 1004, 4, 0, 37, 3, "白鲨", "a,b"},
    {8017, 1006, 3, 1, 36, 3, "海雾"},
    {8018, 1003, 3, 3, 35, 2, "蓝鳍"},
    {8019, 1004, 3, 0, 34, 2, "赤鳞"},
    {8020, 1001, 2, 2, 33, 2, "夜枭"},
    {8021, 1006, 2, 1, 31, 2, "碎浪"},
    {8022, 1001, 2, 0, 30, 1, "石斑"},
    {8023, 1005, 2, 3, 28, 1, "铜铃"},
    {8024, 1002, 1, 0, 26, 1, "小锚"},
    {8025, 1003, 1, 2, 25, 1, "阿鲁"},
};

const Rival* rivalById(int id) {
  const auto found = std::ranges::find(kRivals, id, &Rival::id);
  return found == std::end(kRivals) ? nullptr : &*found;
}

}  // namespace

std::optional<LadderSailor> ladderSailor(int characterId) {
  const Rival* r = rivalById(characterId);
  if (!r) return std::nullopt;
  // The fours of the pool, in order; the sailor at each place takes the one a step prime to their count further on,
  // so that no two sailors of the ladder sail with the same four.
  std::vector<std::array<int, 4>> fours;
  const int pool = int(std::size(kCrewPool));
  for (int a = 0; a < pool; ++a) {
    for (int b = a + 1; b < pool; ++b) {
      for (int c = b + 1; c < pool; ++c) {
        for (int d = c + 1; d < pool; ++d) fours.push_back({kCrewPool[a], kCrewPool[b], kCrewPool[c], kCrewPool[d]});
      }
    }
  }
  constexpr std::size_t kStep = 53;
  const auto place = std::size_t(r - std::begin(kRivals));
  return LadderSailor{
      .look = r->look, .level = r->level, .quality = r->quality, .crew = fours.at(place * kStep % fours.size())};
}

namespace {

std::string nameOf(Player& player, const Rival& r) { return r.marked ? markedOr(player, r.marked, r.name) : r.name; }

struct LogEntry {
  int attacker, attackerQuality, attackBefore, attackAfter;
  std::string attackName;
  int defender, defenderQuality, defendBefore, defendAfter;
  std::string defendName;
  int result;
  std::int64_t fightId;

  Body body() const {
    return Body()
        .u32(attacker)
        .text(32, attackName)
        .u32(attackerQuality, attackBefore, attackAfter, defender)
        .text(32, defendName)
        .u32(defenderQuality, defendBefore, defendAfter, result)
        .u64(fightId);
  }
};

/// The side of one of a fight's two, as the ladder shows him: the player's own line-up, or the rival's.
Team sideOf(Player& player, int id);

/// A fight of the log from before the login replays its own two sides, won by the one that it names, or drawn.
void keepReplay(Player& player, const LogEntry& fought) {
  player.state<Replays>().byId[fought.fightId] = [attacker = fought.attacker, defender = fought.defender,
                                                  result = fought.result](Player& p) {
    if (result == kWon || result == kLost) return rout(sideOf(p, attacker), sideOf(p, defender), result == kWon);
    return draw(sideOf(p, attacker), sideOf(p, defender));
  };
}

/// Who stands where: the player's own id among the rivals', first place first.
struct Ladder {
  explicit Ladder(Player& player) {
    for (const Rival& r : kRivals) order.push_back(r.id);
    order.insert(order.begin() + (kFirstRank - 1), Player::kCharacterId);
    const std::string me = player.state<Character>().name;
    const int id = Player::kCharacterId;
    const auto entry = [&](int attacker, int attackBefore, int attackAfter, int defender, int defendBefore,
                           int defendAfter, int result, std::int64_t fightId) {
      const auto side = [&](int who) {
        const Rival* r = rivalById(who);
        return r ? std::pair{r->quality, nameOf(player, *r)} : std::pair{3, me};
      };
      const auto [attackQuality, attackName] = side(attacker);
      const auto [defendQuality, defendName] = side(defender);
      return LogEntry{attacker,      attackQuality, attackBefore, attackAfter, attackName, defender,
                      defendQuality, defendBefore,  defendAfter,  defendName,  result,     fightId};
    };
    // The latest first. The winner of a challenge from below takes the beaten one's place, who takes his.
    ownLog = {
        entry(id, 16, 15, 8016, 15, 16, 1, 9001),
        entry(8009, 9, 9, id, 16, 16, 1, 9002),
        entry(id, 17, 17, 8012, 12, 12, 3, 9003),
    };
    firstLog = {
        entry(8004, 2, 1, 8001, 1, 2, 1, kBigFightId),
        entry(8002, 3, 1, 8004, 1, 3, 1, 9101),
        entry(8003, 4, 1, 8002, 1, 4, 1, 9102),
    };
    for (const LogEntry& fought : ownLog) keepReplay(player, fought);
    for (const LogEntry& fought : firstLog) keepReplay(player, fought);
  }

  /// 1 is first.
  int rankOf(int id) const { return int(std::ranges::find(order, id) - order.begin()) + 1; }
  int rank() const { return rankOf(Player::kCharacterId); }
  int ranked() const { return int(order.size()); }

  std::vector<int> order;
  int best = 9, skip = kSkipOff, left = 3, fought = 12;
  /// The id of the fight kept last; each challenge is kept under the next. The ids run past 32 bits, as the ones of
  /// a server that has kept fights for years do, so that a copied replay link carries all of its digits.
  std::int64_t lastFightId = 7'000'000'122;
  std::int64_t cooldownEnd = 0;
  std::vector<LogEntry> ownLog, firstLog;
};

Body rival(Player& player, const Rival& r, int ranking) {
  return Body()
      .u32(r.id, r.look)
      .sized(Body().text(nameOf(player, r)))
      .u32(r.level, 3, r.quality, r.title, r.faction, r.look, 0, ranking, r.title);
}

Body self(Player& player, int ranking) {
  const Character& me = player.state<Character>();
  return Body()
      .u32(Player::kCharacterId, me.templateId)
      .sized(Body().text(me.name))
      .u32(me.level, me.vipLevel, 3, me.rank, me.faction, 0, 0, ranking, me.rank);
}

/// Whoever stands at that rank.
Body ranked(Player& player, int ranking) {
  const int id = player.state<Ladder>().order.at(ranking - 1);
  const Rival* r = rivalById(id);
  return r ? rival(player, *r, ranking) : self(player, ranking);
}

Body money(Player& player) {
  const Character& me = player.state<Character>();
  return Body().u64(me.silver, me.gold, me.giftGold);
}

void challengeList(Player& player, Request& request) {
  const Ladder& ladder = player.state<Ladder>();
  // The player and the ranks above his, listed from the lowest rank up; with rank skip on, the ranks above those
  // seven, as far as there are any.
  const int own = ladder.rank();
  const int nearest = std::min(own - 1, ladder.skip == kSkipOn ? std::max(1, own - kChallengersShown - 1) : own - 1);
  const int first = std::max(1, nearest - kChallengersShown + 1);
  Body reply = Player::head().u32(1 + std::max(0, nearest - first + 1)).append(ranked(player, own));
  for (int ranking = nearest; ranking >= first; --ranking) reply.append(ranked(player, ranking));
  request.reply(reply);
}

void heroPage(Player& player, Request& request) {
  request.skipHead();
  const int page = std::max(1, request.u32()), size = request.u32();
  const int total = player.state<Ladder>().ranked();
  Body players;
  int count = 0;
  for (int ranking = (page - 1) * size + 1; size > 0 && ranking <= std::min(page * size, total); ++ranking, ++count) {
    players.append(ranked(player, ranking));
  }
  request.reply(Player::head().u32(page, size, total, count).append(players));
}

void ownState(Player& player, Request& request) {
  const Ladder& ladder = player.state<Ladder>();
  const std::int64_t cooldown = std::max<std::int64_t>(0, ladder.cooldownEnd - player.nowMs());
  // The rewards come at 12:20, the day's minute of TimeEvent_TimeEvent's event 2.
  const std::int64_t reward = 20 * 60 * 1000;
  request.reply(Player::head()
                    .u32(ladder.rank(), ladder.best, ladder.skip, ladder.left)
                    .u64(reward)
                    .u32(ladder.fought)
                    .u64(cooldown));
}

void log(Request& request, const std::vector<LogEntry>& entries) {
  Body reply = Player::head().u32(entries.size());
  for (const LogEntry& entry : entries) reply.append(entry.body());
  request.reply(reply);
}

void pay(Player& player, Request& request, int price) {
  Character& me = player.state<Character>();
  me.gold -= price;
  request.reply(Player::head().u32(1).append(money(player)));
}

/// The challenger as his card shows him.
Team challengerSide(Player& player, const Rival& r) {
  return captainSide(player,
                     {.id = r.id, .name = nameOf(player, r), .look = r.look, .level = r.level, .quality = r.quality});
}

Team sideOf(Player& player, int id) {
  const Rival* r = rivalById(id);
  return r ? challengerSide(player, *r) : playerTeam(player);
}

/// A challenge is fought against the challenger's own side (another captain's, for someone off the ladder); the
/// opening of the fight screen for a replay, with no opponent, pays nothing and waits for the replay asked for after
/// it.
void challenge(Player& player, Request& request) {
  request.skipHead();
  const int opponent = request.u32();
  if (opponent == 0) return;
  const Rival* r = rivalById(opponent);
  // Someone off the ladder is met in the stored three rounds, which show every kind of turn.
  FightRecord fight = r ? sideAgainstSide(player, challengerSide(player, *r)) : longFight(player, rivalTeam(player));
  fight.id = ++player.state<Ladder>().lastFightId;
  // Its replay is the fight as it was fought, without what it won.
  player.state<Replays>().byId[fight.id] = [kept = fight](Player&) { return kept; };
  player.state<ArenaChallenge>() = {.rivalId = opponent, .won = fight.attackersWon(), .fightId = fight.id};
  if (fight.attackersWon()) {
    fight.grant(player, {.silver = 2400, .experience = 360, .items = {{2006, 3}, {2003, 1}}});
  } else {
    fight.grant(player, {.silver = 800, .experience = 120});
  }
  player.announce("arenaChallenged");
  fight.pushTo(player);
}

/// After a challenge: where the player beat a rival who stood above him the two change places; a cooldown starts.
void challenged(Player& player) {
  Ladder& ladder = player.state<Ladder>();
  const ArenaChallenge& challenge = player.state<ArenaChallenge>();
  const Rival* beaten = rivalById(challenge.rivalId);
  if (!beaten) return;
  const int before = ladder.rank(), theirs = ladder.rankOf(beaten->id);
  if (challenge.won && theirs < before) std::swap(ladder.order.at(before - 1), ladder.order.at(theirs - 1));
  const int after = ladder.rank(), theirsAfter = ladder.rankOf(beaten->id);
  ladder.best = std::min(ladder.best, after);
  ladder.left = std::max(0, ladder.left - 1);
  ++ladder.fought;
  ladder.cooldownEnd = player.nowMs() + kCooldownMs;
  ladder.ownLog.insert(
      ladder.ownLog.begin(),
      {Player::kCharacterId, 3, before, after, player.state<Character>().name, beaten->id, beaten->quality, theirs,
       theirsAfter, nameOf(player, *beaten), challenge.won ? kWon : kLost, challenge.fightId});
  ladder.ownLog.resize(3);
}

/// Each minute of cooldown begun costs the table's price of a minute, as the window asks.
void clearCooldown(Player& player, Request& request) {
  Ladder& ladder = player.state<Ladder>();
  const std::int64_t left = ladder.cooldownEnd - player.nowMs();
  const int perMinute = player.sheet("BattleSystem_PvpConfig").row(kCooldownPriceRow).number("Pvp_ClearCoolTimeCost");
  ladder.cooldownEnd = 0;
  pay(player, request, left > 0 ? int(left / 60000 + 1) * perMinute : 0);
}

const Feature kArena([](Routes& on) {
  on.request(10169, challengeList);
  on.request(10171, challenge);
  on.request(10170, [](Player& player, Request& request) {
    player.state<Ladder>().skip = kSkipOn;
    pay(player, request, kSkipPrice);
  });
  on.request(10172, [](Player& player, Request& request) {
    ++player.state<Ladder>().left;
    pay(player, request, kBuyPrice);
  });
  on.request(10173, [](Player& player, Request& request) {
    player.state<Ladder>().skip = kSkipOff;
    request.reply(Player::head().u32(1));
  });
  on.request(10174, heroPage);
  on.request(10175, ownState);
  on.request(10280, [](Player& player, Request& request) { log(request, player.state<Ladder>().ownLog); });
  on.request(10281, [](Player& player, Request& request) { log(request, player.state<Ladder>().firstLog); });
  on.request(10284, clearCooldown);
  on.event("arenaChallenged", challenged);
});

}  // namespace
}  // namespace sandbox

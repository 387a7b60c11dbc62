// The arena ladder: the player's rank among challengers, the hero ranking, the two fight logs and the pushes.
#include <algorithm>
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

constexpr int kFirstRankSeen = 8;
constexpr int kRanked = 25;
constexpr std::int64_t kCooldownMs = 5 * 60 * 1000;
constexpr int kBuyPrice = 10, kSkipPrice = 50;
/// The row of BattleSystem_PvpConfig that prices a minute of cooldown.
constexpr int kCooldownPriceRow = 14;
/// A fight kept above 2^32, so that a cut id would replay another.
constexpr std::int64_t kBigFightId = (std::int64_t{1} << 32) + 77;

struct Rival {
  int id, look, quality, faction, level, title;
  const char* name;
  /// The name where markup names are on: markup, a comma or a word that the log reads as an action.
  const char* marked = nullptr;
};

// Ranks 8 to 14; the player stands at 15. Where markup names are on, names that look like log actions, a comma and
// markup are names too.
const Rival kRivals[] = {
    {7008, 1002, 5, 1, 48, 6, "海鸥薇拉"},    {7009, 1003, 4, 2, 45, 5, "海蛇", "look"},
    {7010, 1004, 4, 0, 44, 5, "白鲨", "a,b"}, {7011, 1005, 3, 3, 43, 4, "铁锚", "<b>铁锚</b>"},
    {7012, 1006, 3, 1, 41, 4, "黑帆"},        {7013, 1101, 2, 0, 40, 3, "铁钩", "copy"},
    {7014, 1102, 2, 2, 38, 3, "独眼杰克"},
};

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

struct Ladder {
  explicit Ladder(Player& player) {
    const std::string me = player.state<Character>().name;
    const int id = Player::kCharacterId;
    ownLog = {
        {id, 3, 16, 15, me, 7010, 4, 15, 16, markedOr(player, "a,b", "白鲨"), 1, 9001},
        {7009, 4, 9, 9, markedOr(player, "look", "海蛇"), id, 3, 16, 16, me, 1, 9002},
        {id, 3, 17, 17, me, 7012, 3, 10, 10, "黑帆", 3, 9003},
    };
    firstLog = {
        {7008, 5, 2, 1, "海鸥薇拉", 8001, 6, 1, 2, "红胡子", 1, kBigFightId},
        {8002, 4, 3, 1, "浪里白条", 7008, 5, 1, 3, "海鸥薇拉", 1, 9101},
        {8003, 6, 4, 1, markedOr(player, "<i>风暴</i>", "风暴"), 8002, 4, 1, 4, "浪里白条", 1, 9102},
    };
  }

  int rank = 15, best = 9, skip = 1, left = 3, fought = 12;
  std::int64_t cooldownEnd = 0;
  std::vector<LogEntry> ownLog, firstLog;
};

std::string nameOf(Player& player, const Rival& r) { return r.marked ? markedOr(player, r.marked, r.name) : r.name; }

/// The rank of the rival at that place of the list, who makes room at the player's rank.
int rankingOf(int index, int playerRank) {
  const int ranking = kFirstRankSeen + index;
  return ranking < playerRank ? ranking : ranking + 1;
}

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

Body money(Player& player) {
  const Character& me = player.state<Character>();
  return Body().u64(me.silver, me.gold, me.giftGold);
}

void challengeList(Player& player, Request& request) {
  const Ladder& ladder = player.state<Ladder>();
  // The rivals make room at the player's rank; the server lists them all from the lowest rank up.
  std::vector<std::pair<int, Body>> ranked{{ladder.rank, self(player, ladder.rank)}};
  for (int i = 0; i < int(std::size(kRivals)); ++i) {
    const int ranking = rankingOf(i, ladder.rank);
    ranked.emplace_back(ranking, rival(player, kRivals[i], ranking));
  }
  std::ranges::sort(ranked, std::greater{}, &std::pair<int, Body>::first);
  Body reply = Player::head().u32(ranked.size());
  for (const auto& [ranking, body] : ranked) reply.append(body);
  request.reply(reply);
}

void heroPage(Player& player, Request& request) {
  request.skipHead();
  const int page = std::max(1, request.u32()), size = request.u32();
  const Ladder& ladder = player.state<Ladder>();
  Body players;
  int count = 0;
  for (int ranking = (page - 1) * size + 1; size > 0 && ranking <= std::min(page * size, kRanked); ++ranking, ++count) {
    if (ranking == ladder.rank) {
      players.append(self(player, ranking));
    } else {
      Rival r = kRivals[ranking % std::size(kRivals)];
      r.id = 7000 + ranking;
      players.append(rival(player, r, ranking));
    }
  }
  request.reply(Player::head().u32(page, size, kRanked, count).append(players));
}

void ownState(Player& player, Request& request) {
  const Ladder& ladder = player.state<Ladder>();
  const std::int64_t cooldown = std::max<std::int64_t>(0, ladder.cooldownEnd - player.nowMs());
  // The rewards come at 12:20, the day's minute of TimeEvent_TimeEvent's event 2.
  const std::int64_t reward = 20 * 60 * 1000;
  request.reply(Player::head()
                    .u32(ladder.rank, ladder.best, ladder.skip, ladder.left)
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

/// After a challenge: the player beats the rival and takes the rival's rank if it was above his own, the rival
/// making room below him; a cooldown starts.
void challenged(Player& player) {
  Ladder& ladder = player.state<Ladder>();
  const Character& me = player.state<Character>();
  const auto beaten = std::ranges::find(kRivals, player.state<ArenaChallenge>().rivalId, &Rival::id);
  if (beaten == std::end(kRivals)) return;
  const int before = ladder.rank, theirs = rankingOf(int(beaten - std::begin(kRivals)), before);
  if (theirs < before) ladder.rank = theirs;
  ladder.best = std::min(ladder.best, ladder.rank);
  ladder.left = std::max(0, ladder.left - 1);
  ++ladder.fought;
  ladder.cooldownEnd = player.nowMs() + kCooldownMs;
  const int theirsAfter = theirs < before ? theirs + 1 : theirs;
  ladder.ownLog.insert(ladder.ownLog.begin(), {Player::kCharacterId, 3, before, ladder.rank, me.name, beaten->id,
                                               beaten->quality, theirs, theirsAfter, nameOf(player, *beaten), 1, 9004});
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
  on.request(10170, [](Player& player, Request& request) {
    player.state<Ladder>().skip = 2;
    pay(player, request, kSkipPrice);
  });
  on.request(10172, [](Player& player, Request& request) {
    ++player.state<Ladder>().left;
    pay(player, request, kBuyPrice);
  });
  on.request(10173, [](Player& player, Request& request) {
    player.state<Ladder>().skip = 1;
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

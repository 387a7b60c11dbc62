// The faction war in the state that a journey sets (Events::factionWar), or on the clock: sign-up and its refresh,
// stakes on the three factions, three rounds of fleets, the stars knocked out round by round and the player's own
// report.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/ForcesWar.h"
#include "sandbox/server/features/Mail.h"

namespace sandbox {
namespace {

constexpr int kClosed = 0, kSignUp = 1, kFighting = 3, kStopped = 4, kLastRound = 3;
constexpr int kSilver = FactionWar::kSilver, kGold = FactionWar::kGold;
constexpr std::int64_t kStateMs = 3'600'000;
constexpr int kRoundMs = 60'000;
/// How long the war on the clock takes sign-ups and stakes before its fleets sail.
constexpr int kSignUpOnTheClockMs = 180'000;
/// The end's announcement, the faction left with the most ships, and the star: the kill ranking's first.
constexpr int kOverAnnouncement = 4, kWinner = 1;
struct Star {
  int id, faction;
  const char* name;
};
constexpr Star kStar = {303, 3, "独眼杰克"};

using StakeSum = FactionWar::StakeSum;

int stateOf(Player& player) { return player.state<Events>().factionWar; }

Body stakeList(const std::vector<StakeSum>& sums) {
  Body list = Body().u32(sums.size());
  for (const StakeSum& sum : sums) list.u32(sum.faction, sum.money, sum.value);
  return list;
}

Body person(int id, std::string_view name, int quality, int faction) {
  return Body().u32(id, 1001 + id % 6).sized(Body().text(name)).u32(50, 2, quality, 3, faction, 0, 0);
}

void sendState(Player& player, Request& request) {
  const FactionWar& war = player.state<FactionWar>();
  request.reply(Player::head()
                    .u32(stateOf(player))
                    .u64(war.stateEndsMs > 0 ? std::max<std::int64_t>(war.stateEndsMs - player.nowMs(), 0) : kStateMs)
                    .u32(war.signedUp ? 1 : 0)
                    .append(stakeList(war.own))
                    .append(stakeList(war.all)));
}

void signUp(Player& player, Request& request) {
  FactionWar& war = player.state<FactionWar>();
  int result = 1;
  if (stateOf(player) != kSignUp) {
    result = 6;
  } else if (war.signedUp) {
    result = 4;
  }
  war.signedUp = true;
  request.reply(Player::head().u32(result));
}

void refresh(Player& player, Request& request) {
  const int result = stateOf(player) != kSignUp ? 3 : player.state<FactionWar>().signedUp ? 1 : 4;
  request.reply(Player::head().u32(result));
}

void stake(Player& player, Request& request) {
  request.skipHead();
  const int faction = request.u32();
  const std::int64_t gold = static_cast<std::uint32_t>(request.u32()),
                     silver = static_cast<std::uint32_t>(request.u32());
  FactionWar& war = player.state<FactionWar>();
  Character& own = player.state<Character>();
  int result = 1;
  if (stateOf(player) != kSignUp) {
    result = 7;
  } else if (!war.signedUp) {
    result = 3;
  } else if (gold > own.gold || silver > own.silver) {
    result = 5;
  } else {
    own.gold -= gold;
    own.silver -= silver;
    for (const auto& [money, value] : {std::pair{kSilver, silver}, std::pair{kGold, gold}}) {
      if (value <= 0) continue;
      war.own.push_back({faction, money, value});
      auto total = std::find_if(war.all.begin(), war.all.end(),
                                [&](const StakeSum& sum) { return sum.faction == faction && sum.money == money; });
      if (total == war.all.end()) total = war.all.insert(war.all.end(), {faction, money, 0});
      total->value += value;
    }
  }
  request.reply(Player::head().u32(faction, kSilver, silver, result).u64(own.silver, own.gold, own.giftGold));
}

/// The players of each faction as the war begins, and those each round knocks out: every star that falls in a round
/// is among them.
constexpr std::array<int, 3> kHeadsAtTheStart = {39, 36, 30};
constexpr std::array<std::array<int, 3>, kLastRound> kKnockedOut = {{{5, 6, 2}, {4, 3, 2}, {3, 2, 1}}};

/// The players of faction f still in the war as round r begins (r past the last: as the war ends).
int headsBefore(int faction, int round) {
  int heads = kHeadsAtTheStart.at(static_cast<std::size_t>(faction - 1));
  for (int played = 1; played < round && played <= kLastRound; ++played) {
    heads -= kKnockedOut.at(static_cast<std::size_t>(played - 1)).at(static_cast<std::size_t>(faction - 1));
  }
  return heads;
}

/// Faction f's fleet in round r: it attacks the next faction with ships of two looks, and keeps a group at home.
Body fleet(int faction, int round) {
  const int enemy = faction % 3 + 1;
  Body process = Body().u32(faction, faction == 2 ? 2 : 1);
  process.u32(enemy, 2).u32(1 + round, 25, 12).u32(25, 14, 7);
  if (faction == 2) process.u32(1, 1).u32(70, 3, 0);
  return process.u32(1).u32(45, 4);
}

void sendRound(Player& player, Request& request) {
  const FactionWar& war = player.state<FactionWar>();
  Body reply = Player::head().u32(stateOf(player));
  if (stateOf(player) == kFighting) {
    reply.u32(war.round, kRoundMs, 2 + war.round);
    // Each round starts with the players that the round before left.
    for (const int round : {war.round, war.round + 1}) {
      reply.u32(3);
      for (const int faction : {1, 2, 3}) reply.u32(faction, headsBefore(faction, round));
    }
    // The kill ranking, the most kills first: the client lists it in the order it comes.
    reply.u32(3)
        .append(person(kStar.id, kStar.name, 2, kStar.faction))
        .u32(105)
        .append(person(301, "红胡子", 4, 2))
        .u32(12);
    reply.append(person(302, "海妖", 3, 1)).u32(7);
    reply.u32(3);
    for (const int faction : {1, 2, 3}) reply.append(fleet(faction, war.round));
  }
  request.reply(reply);
}

void sendStars(Player& player, Request& request) {
  Body reply = Player::head().u32(3);
  constexpr std::array<std::array<const char*, 3>, 3> kStars = {
      {{"翠羽", "青帆", "碧水"}, {"赤焰", "红鲷", "丹霞"}, {"墨鲸", "玄甲", "黑礁"}}};
  for (int faction = 1; faction <= 3; ++faction) {
    reply.u32(faction, 3);
    for (int n = 0; n < 3; ++n) {
      reply.append(person(400 + faction * 10 + n, kStars[faction - 1][n], n + 2, faction));
      reply.u32(9 - n * 2 + faction, n == 0 ? 0 : (faction + n) % 4);
    }
  }
  (void)player;
  request.reply(reply);
}

/// The player's encounters, the last round first: a foe who beat him in the third, a bye in the second and a foe he
/// beat in the first. Both foes sail for the faction that the player's own attacks, never for his own.
void sendReport(Player& player, Request& request) {
  const int foes = std::clamp(player.state<Character>().faction, 1, 3) % 3 + 1;
  Body reply = Player::head().u32(3);
  reply.u32(3, 1, 9).text(32, "黑潮会").u32(501).text(32, "黑鲨").u32(3, foes, 300, 0).u64(91'003).u32(0);
  reply.u32(2, 0);
  reply.u32(1, 1, 8).text(32, "赤帆会").u32(502).text(32, "灰鳍").u32(2, foes, 300, 100).u64(91'001).u32(1);
  request.reply(reply);
}

void poll(Player& player, Request& request) {
  FactionWar& war = player.state<FactionWar>();
  if (stateOf(player) == kFighting && war.round < kLastRound) ++war.round;
  // A war on the clock ends with its last round: until then the view waits no longer than that.
  const std::int64_t left = war.stateEndsMs > 0 && war.round == kLastRound
                                ? std::clamp<std::int64_t>(war.stateEndsMs - player.nowMs(), 0, kRoundMs)
                                : kRoundMs;
  request.reply(Player::head().u32(stateOf(player), war.round, static_cast<std::uint32_t>(left)));
}

/// The war's end as the server tells it to every player: the war is over, its star, and the faction that won it.
void announceTheEnd(Player& player) {
  player.push(30253, Body().u32(Player::kSerial, kOverAnnouncement));
  player.push(30255, Body().u32(Player::kSerial, kWinner).append(person(kStar.id, kStar.name, 2, kStar.faction)));
}

/// The war is over: the stakes on the faction that won it bring back twice what was staked, the others are lost, and
/// a mail tells the player what each faction that he backed brought him, with the winnings to collect.
void settleTheStakes(Player& player) {
  constexpr int kStakesMail = 23, kPayout = 2;
  FactionWar& war = player.state<FactionWar>();
  struct Backed {
    int faction;
    std::int64_t silver = 0, gold = 0;
  };
  std::vector<Backed> backed;
  for (const StakeSum& sum : war.own) {
    auto found = std::find_if(backed.begin(), backed.end(), [&](const Backed& b) { return b.faction == sum.faction; });
    if (found == backed.end()) found = backed.insert(backed.end(), {sum.faction});
    (sum.money == kSilver ? found->silver : found->gold) += sum.value;
  }
  war.own.clear();
  if (backed.empty()) return;
  std::string content = std::to_string(backed.size());
  std::int64_t silverWon = 0, goldWon = 0;
  for (const Backed& stake : backed) {
    const int share = stake.faction == kWinner ? kPayout : 0;
    silverWon += share * stake.silver;
    goldWon += share * stake.gold;
    for (const std::int64_t value : {std::int64_t{stake.faction}, stake.silver, stake.gold, share * stake.silver,
                                     share * stake.gold, std::int64_t{0}}) {
      content += "{,}" + std::to_string(value);
    }
  }
  SystemMail mail{.type = kStakesMail, .sender = "系统", .title = "势力战押注", .content = content};
  if (silverWon > 0) mail.attachments.push_back({MailAttachment::kSilver, {static_cast<int>(silverWon)}});
  if (goldWon > 0) mail.attachments.push_back({MailAttachment::kGold, {static_cast<int>(goldWon)}});
  deliver(player, std::move(mail));
}

/// The sign-ups open every day at this moment of the world's UTC day (eight in the evening, eight hours east), and the
/// war then runs as on the clock below.
constexpr std::int64_t kDayMs = 86'400'000, kSignUpOpensMs = 12 * 3'600'000;

/// The next moment, after `nowMs`, at which the sign-ups open.
std::int64_t nextSignUpMs(std::int64_t nowMs) {
  const std::int64_t today = nowMs / kDayMs * kDayMs + kSignUpOpensMs;
  return today > nowMs ? today : today + kDayMs;
}

void waitForTheSignUp(Player& player);

/// Sign-ups and stakes for three minutes, then the fleets sail, a round a minute, and after the last round the war is
/// over until the next day's sign-up.
void takeSignUps(Player& player) {
  player.state<Events>().factionWar = kSignUp;
  player.state<FactionWar>().stateEndsMs = player.nowMs() + kSignUpOnTheClockMs;
  player.after(kSignUpOnTheClockMs, [](Player& player) {
    player.state<Events>().factionWar = kFighting;
    player.state<FactionWar>().stateEndsMs = player.nowMs() + kLastRound * kRoundMs;
    player.push(30252, Body().u32(Player::kSerial, kFighting));
    player.after(kLastRound * kRoundMs, [](Player& player) {
      if (stateOf(player) != kFighting) return;
      player.state<Events>().factionWar = kStopped;
      player.push(30252, Body().u32(Player::kSerial, kStopped));
      announceTheEnd(player);
      settleTheStakes(player);
      waitForTheSignUp(player);
    });
  });
}

/// Until the sign-up's moment the state tells the real time left to it; then the sign-ups open, as the server tells
/// every player.
void waitForTheSignUp(Player& player) {
  FactionWar& war = player.state<FactionWar>();
  war.stateEndsMs = nextSignUpMs(player.nowMs());
  player.after(static_cast<int>(war.stateEndsMs - player.nowMs()), [](Player& player) {
    const int state = stateOf(player);
    if (state != kClosed && state != kStopped) return;
    // A new day's war: nobody has signed up or staked yet, and its fleets sail from the first round.
    FactionWar& war = player.state<FactionWar>();
    war.signedUp = false;
    war.round = 1;
    war.own.clear();
    war.all = FactionWar{}.all;
    takeSignUps(player);
    player.push(30252, Body().u32(Player::kSerial, kSignUp));
  });
}

/// A world that a journey or an option has not set keeps the war closed until the day's sign-up.
void keepTheClock(Player& player) {
  if (stateOf(player) == kClosed && player.state<FactionWar>().stateEndsMs == 0) waitForTheSignUp(player);
}

/// The veteran's faction war as played by hand: sign-ups and stakes for three minutes from the login.
void runAWarOnTheClock(Player& player) {
  if (player.isVeteran()) takeSignUps(player);
}

const Feature kForcesWar([](Routes& on) {
  on.request(10342, sendState);
  on.request(10343, signUp);
  on.request(10344, stake);
  on.request(10345, sendRound);
  on.request(10346, sendStars);
  on.request(10347, sendReport);
  on.request(10348, poll);
  on.request(10353, refresh);
  on.event("factionWarOnTheClock", runAWarOnTheClock);
  on.event("entered", keepTheClock);
});

}  // namespace
}  // namespace sandbox

// The cross-server war: a tournament of 32 whose stage a journey sets (Events::crossServerStage), or the option
// that runs it by the clock, with sign-up, heats, a bracket decided stage by stage, stakes and their payouts, and
// reports with replays.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/Power.h"

namespace sandbox {
namespace {

constexpr std::int64_t kStageMs = 5'400'000;  // an hour and a half to the next step
constexpr std::int64_t kSignUpFee = 10'000;
constexpr int kPlayers = 32, kOwnSlot = 4, kFirstFighter = 501;
constexpr int kPayoutRate = 200'000;  // ServersBattle_BettingConfig's CoinsRankBonus: a won stake comes back doubled
constexpr std::int64_t kStakeCap = 100'000;
constexpr int kWon = 1, kLost = 2, kToCollect = 2;
// The heats fought and the 32 placed; the final fought and shown; the war ended.
constexpr int kBracketStage = 3, kFinalShownStage = 18, kEndedStage = 19;
constexpr int kBracketOnTheClockMs = 180'000, kFinalOnTheClockMs = 60'000;
/// The fight ids of the player's three heats, and of the three games of each match: kFirstGame + site * 10 + game.
constexpr std::int64_t kFirstHeat = 77'000, kFirstGame = 88'000;
constexpr int kHeats = 3, kGames = 3, kFirstHeatOpponent = 20;
/// The levels of a game's crews: the winner's far above the loser's, so that the fight goes as the report says.
constexpr int kWinnersLevel = 90, kLosersLevel = 40;

constexpr const char* kNames[] = {"海鸥", "铁锚", "红雀", "黑潮", "(own)", "珊瑚", "灰鲸", "白帆",
                                  "青蛟", "赤礁", "雾灯", "沙蟹", "银鳞",  "长风", "暗流", "金螺",
                                  "蓝鲨", "碧波", "夜航", "潮声", "孤岛",  "火炮", "船钉", "海图",
                                  "罗盘", "舵手", "浪花", "星辰", "风帆",  "锚链", "礁石", "渔火"};

struct Fighter {
  int csfid = 0, pid = 1, sid = 1, roleId = 0, monster = 1001, quality = 1;
  std::string name;
  std::int64_t worth = 0;
};

struct Stake {
  int site = 0, cid = 0;
  std::int64_t amount = 0;
  bool collected = false;
};

/// One connection's tournament.
struct Tournament {
  explicit Tournament(Player& player) {
    const Character& own = player.state<Character>();
    for (int n = 0; n < kPlayers; ++n) {
      Fighter fighter;
      fighter.csfid = kFirstFighter + n;
      fighter.pid = n % 3 + 1;
      fighter.sid = n % 8 + 1;
      fighter.roleId = 200'000 + n;
      fighter.monster = 1001 + n % 6;
      // Qualities whose colours read well on the bracket's paper.
      constexpr int kQualities[] = {2, 3, 4, 6};
      fighter.quality = kQualities[n % 4];
      fighter.name = kNames[n];
      fighter.worth = ((n * 7919) % 97 + 1) * 10'000;
      if (n == kOwnSlot) {
        fighter.roleId = Player::kCharacterId;
        fighter.name = own.name;
        fighter.monster = own.templateId;
      }
      fighters.push_back(fighter);
    }
  }

  std::vector<Fighter> fighters;
  bool signedUp = false;
  std::vector<Stake> stakes;
  std::int64_t stageEndsMs = 0;  ///< When the stage run by the clock ends; 0 while a journey sets the stage.

  /// The winner of a site: the first feeder in even matches, the second in odd ones.
  int winner(int site) const {
    if (site <= 16) {
      const int slot = (site - 1) * 2;
      return fighters[static_cast<std::size_t>(slot + ((site - 1) % 2))].csfid;
    }
    const auto [first, second] = feeders(site);
    return ((site - 1) % 2 == 0) ? winner(first) : winner(second);
  }
  static std::pair<int, int> feeders(int site) {
    if (site == 31) return {29, 30};
    const int firstOfRound = site <= 24 ? 17 : site <= 28 ? 25 : 29;
    const int previousFirst = site <= 24 ? 1 : site <= 28 ? 17 : 25;
    const int index = site - firstOfRound;
    return {previousFirst + 2 * index, previousFirst + 2 * index + 1};
  }
  /// The sites that the stage shows: fixed ones with their winner, or 0 while they are undecided.
  static std::vector<std::pair<int, bool>> sitesOf(int stage) {
    std::vector<std::pair<int, bool>> sites;
    const std::array<int, 5> lastSite = {16, 24, 28, 30, 31};
    for (int round = 0; round < 5; ++round) {
      const int upload = 4 + 3 * round, shown = upload + 2;
      if (stage < upload) break;
      const int first = round == 0 ? 1 : lastSite[static_cast<std::size_t>(round - 1)] + 1;
      for (int site = first; site <= lastSite[static_cast<std::size_t>(round)]; ++site) {
        sites.emplace_back(site, stage >= shown);
      }
    }
    return sites;
  }
  const Fighter* byCsfid(int csfid) const {
    for (const auto& fighter : fighters) {
      if (fighter.csfid == csfid) return &fighter;
    }
    return nullptr;
  }
  std::pair<const Fighter*, const Fighter*> playersOf(int site) const {
    if (site <= 16) {
      return {&fighters[static_cast<std::size_t>((site - 1) * 2)],
              &fighters[static_cast<std::size_t>((site - 1) * 2 + 1)]};
    }
    const auto [first, second] = feeders(site);
    return {byCsfid(winner(first)), byCsfid(winner(second))};
  }
  /// The one of a site's two players who did not win it.
  int loser(int site) const {
    const auto [first, second] = playersOf(site);
    return first->csfid == winner(site) ? second->csfid : first->csfid;
  }
  bool decided(int stage, int site) const {
    for (const auto& [shown, known] : sitesOf(stage)) {
      if (shown == site) return known;
    }
    return false;
  }
};

int stageOf(Player& player) { return player.state<Events>().crossServerStage; }

bool isOwn(const Fighter& fighter) { return fighter.roleId == Player::kCharacterId; }

/// The player's own entry tells his level and line-up power as they stand; the others' are fixed.
int levelOf(Player& player, const Fighter& fighter) { return isOwn(fighter) ? player.state<Character>().level : 60; }
int powerOf(Player& player, const Fighter& fighter) {
  return isOwn(fighter) ? lineUpPower(player) : 12'000 + fighter.csfid;
}

Body summary(Player& player, const Fighter& fighter) {
  return Body()
      .u32(fighter.roleId, fighter.monster)
      .sized(Body().text(fighter.name))
      .u32(levelOf(player, fighter), 3, fighter.quality, 2, 1, 0, 0);
}

Body basePlayer(Player& player, const Fighter& fighter) {
  return Body().u32(fighter.csfid, fighter.pid, fighter.sid, 0).u64(fighter.worth).append(summary(player, fighter));
}

/// The n-th of a fighter's three partners, as his view lists them and as they fight in his crew.
int partnerOf(const Fighter& fighter, int n) { return 1105 + (fighter.csfid + n) % 4; }

Body playerView(Player& player, const Fighter& fighter) {
  Body view = Body().u32(fighter.pid, fighter.sid).append(summary(player, fighter)).u32(25, powerOf(player, fighter));
  view.u64(fighter.worth).u32(3);
  for (int n = 0; n < 3; ++n) view.u32(9000 + n, partnerOf(fighter, n), 40 + n, n + 2);
  return view;
}

Body game(const Fighter& opponent, bool won, std::int64_t fightID) {
  return Body()
      .u32(opponent.pid, opponent.sid, opponent.roleId)
      .sized(Body().text(opponent.name))
      .u32(opponent.quality, won ? 1 : 0)
      .u64(fightID);
}

void sendState(Player& player, Request& request) {
  const Tournament& war = player.state<Tournament>();
  const std::int64_t left =
      war.stageEndsMs > 0 ? std::max<std::int64_t>(war.stageEndsMs - player.nowMs(), 0) : kStageMs;
  request.reply(Player::head().u32(stageOf(player), war.signedUp ? 1 : 2).u64(left).u32(0));
}

void signUp(Player& player, Request& request) {
  Tournament& war = player.state<Tournament>();
  Character& own = player.state<Character>();
  int result = 1;
  if (stageOf(player) != 1) {
    result = 6;
  } else if (war.signedUp) {
    result = 4;
  } else if (own.silver < kSignUpFee) {
    result = 8;
  } else {
    own.silver -= kSignUpFee;
    war.signedUp = true;
  }
  request.reply(Player::head().u32(result).u64(own.silver));
}

/// The player wins his heats but the second.
bool heatWon(int heat) { return heat != 1; }

/// The winner of a match's game: two games the match's winner's, the second the other's.
const Fighter& gameWinner(const Fighter& first, const Fighter& second, bool firstWon, int game) {
  return (game == 1) == firstWon ? second : first;
}

void sendHeats(Player& player, Request& request) {
  const Tournament& war = player.state<Tournament>();
  Body reply = Player::head().u32(kHeats, kHeats);
  for (int n = 0; n < kHeats; ++n) {
    reply.append(game(war.fighters[static_cast<std::size_t>(kFirstHeatOpponent + n)], heatWon(n), kFirstHeat + n));
  }
  request.reply(reply);
}

void sendPlayers(Player& player, Request& request) {
  Body reply = Body().u32(Player::kSerial, kPlayers);
  for (const auto& fighter : player.state<Tournament>().fighters) reply.append(basePlayer(player, fighter));
  request.reply(reply);
}

void sendView(Player& player, Request& request) {
  request.skip(4);
  const int csfid = request.u32();
  const Fighter* fighter = player.state<Tournament>().byCsfid(csfid);
  Body reply = Body().u32(Player::kSerial, csfid, fighter ? 1 : 0);
  if (fighter) reply.append(playerView(player, *fighter));
  request.reply(reply);
}

void sendResults(Player& player, Request& request) {
  const Tournament& war = player.state<Tournament>();
  auto sites = Tournament::sitesOf(stageOf(player));
  std::reverse(sites.begin(), sites.end());  // the client sorts them
  Body reply = Body().u32(Player::kSerial, sites.size());
  for (const auto& [site, known] : sites) reply.u32(site, known ? war.winner(site) : 0);
  request.reply(reply);
}

void sendReport(Player& player, Request& request) {
  request.skip(4);
  const int site = request.u32();
  const Tournament& war = player.state<Tournament>();
  const auto [first, second] = war.playersOf(std::clamp(site, 1, 31));
  const bool known = war.decided(stageOf(player), site);
  Body reply =
      Body().u32(Player::kSerial, site, site).append(basePlayer(player, *first)).append(basePlayer(player, *second));
  const int winner = known ? war.winner(site) : 0;
  reply.u32(winner, known ? 3 : 0);
  if (known) {
    const bool firstWon = winner == first->csfid;
    for (int n = 0; n < kGames; ++n) {
      // From the winner's side: two games his, one the other's.
      reply.append(game(gameWinner(*first, *second, firstWon, n), true, kFirstGame + site * 10 + n));
    }
  }
  request.reply(reply);
}

void sendStakes(Player& player, Request& request) {
  const Tournament& war = player.state<Tournament>();
  Body reply = Player::head().u32(war.stakes.size());
  for (const Stake& stake : war.stakes) {
    int result = 0, pick = 0;
    if (war.decided(stageOf(player), stake.site)) {
      result = war.winner(stake.site) == stake.cid ? kWon : kLost;
      pick = result == kWon && !stake.collected ? kToCollect : 1;
    }
    reply.u32(stake.site, stake.cid, stake.amount, result, pick);
  }
  request.reply(reply);
}

std::int64_t staked(const Tournament& war) {
  std::int64_t total = 0;
  for (const Stake& stake : war.stakes) total += stake.amount;
  return total;
}

void placeStake(Player& player, Request& request) {
  request.skipHead();
  const int site = request.u32(), cid = request.u32();
  const std::int64_t amount = static_cast<std::uint32_t>(request.u32());
  Tournament& war = player.state<Tournament>();
  Character& own = player.state<Character>();
  int result = 1;
  if (staked(war) + amount > kStakeCap) {
    result = 3;
  } else if (amount > own.silver) {
    result = 4;
  } else {
    own.silver -= amount;
    war.stakes.push_back({site, cid, amount});
  }
  request.reply(Player::head().u32(site, cid, amount, result).u64(own.silver));
}

void collect(Player& player, Request& request) {
  Tournament& war = player.state<Tournament>();
  Character& own = player.state<Character>();
  std::int64_t collected = 0;
  for (Stake& stake : war.stakes) {
    if (stake.collected || !war.decided(stageOf(player), stake.site) || war.winner(stake.site) != stake.cid) continue;
    stake.collected = true;
    collected += stake.amount * kPayoutRate / 100'000;
  }
  own.silver += collected;
  request.reply(Player::head().u32(collected).u64(own.silver));
}

/// A fighter of the war with his crew as his player view lists it: himself in front, his three partners behind.
Team crewOf(Player& player, const Fighter& fighter, int firstId, int level) {
  Team team{.characterId = fighter.roleId, .name = fighter.name, .power = powerOf(player, fighter), .vipLevel = 2};
  team.fighters.push_back(crewFighter(player, firstId, fighter.monster, 1, level, fighter.quality));
  constexpr int kPlaces[] = {2, 5, 6};
  for (int n = 0; n < 3; ++n) {
    team.fighters.push_back(crewFighter(player, firstId + 1 + n, partnerOf(fighter, n), kPlaces[n], level, n + 2));
  }
  return team;
}

/// The replay of a heat (the player's crew against that heat's opponent) or of a match's game (its two fighters'
/// crews), each won by the side that its report names.
FightRecord replayOf(Player& player, std::int64_t id) {
  const Tournament& war = player.state<Tournament>();
  if (id >= kFirstHeat && id < kFirstHeat + kHeats) {
    const int heat = static_cast<int>(id - kFirstHeat);
    const Fighter& opponent = war.fighters[static_cast<std::size_t>(kFirstHeatOpponent + heat)];
    return sideAgainstSide(player,
                           crewOf(player, opponent, kFirstFoe, heatWon(heat) ? kLosersLevel : 2 * kWinnersLevel));
  }
  const int site = static_cast<int>((id - kFirstGame) / 10), n = static_cast<int>((id - kFirstGame) % 10);
  if (id < kFirstGame + 10 || site > 31 || n >= kGames || !war.decided(stageOf(player), site)) return longFight(player);
  const auto [first, second] = war.playersOf(site);
  if (!first || !second) return longFight(player);
  const bool firstWins = &gameWinner(*first, *second, war.winner(site) == first->csfid, n) == first;
  return sideAgainstSide(player, crewOf(player, *first, 1, firstWins ? kWinnersLevel : kLosersLevel),
                         crewOf(player, *second, kFirstFoe, firstWins ? kLosersLevel : kWinnersLevel));
}

void sendReplay(Player& player, Request& request) {
  request.skip(4);
  const std::int64_t id = request.u64();
  FightRecord fight = replayOf(player, id);
  fight.id = id;
  fight.pushTo(player);
}

/// The top four are known once the final is fought; before it the list is empty.
void sendTopFour(Player& player, Request& request) {
  const Tournament& war = player.state<Tournament>();
  const bool known = war.decided(stageOf(player), 31);
  Body reply = Body().u32(Player::kSerial, known ? 4 : 0);
  if (known) {
    // The champion, the final's loser, then the losers of the left and the right semi-final.
    const std::array<int, 4> podium = {war.winner(31), war.loser(31), war.loser(29), war.loser(30)};
    for (const int csfid : podium) reply.append(playerView(player, *war.byCsfid(csfid)));
  }
  request.reply(reply);
}

void sendServers(Player&, Request& request) {
  Body reply = Player::head().u32(9);
  for (int n = 0; n < 9; ++n) reply.u32(n % 3 + 1, n + 1);
  request.reply(reply);
}

/// The veteran's war as played by hand: the bracket with its 32 placed and its stakes taken for three minutes from
/// the login, then the final fought and its champion crowned (the bracket refreshes on that stage), and a minute later
/// the war ended, its reports, worth and finalists to be looked at.
void runAWarOnTheClock(Player& player) {
  if (!player.isVeteran()) return;
  player.state<Events>().crossServerStage = kBracketStage;
  Tournament& war = player.state<Tournament>();
  war.signedUp = true;
  war.stageEndsMs = player.nowMs() + kBracketOnTheClockMs;
  const auto moveTo = [](int stage, std::int64_t lastsMs) {
    return [stage, lastsMs](Player& player) {
      player.state<Events>().crossServerStage = stage;
      player.state<Tournament>().stageEndsMs = player.nowMs() + lastsMs;
      player.push(30256, Body().u32(Player::kSerial, stage).u64(lastsMs));
    };
  };
  player.after(kBracketOnTheClockMs, moveTo(kFinalShownStage, kFinalOnTheClockMs));
  player.after(kBracketOnTheClockMs + kFinalOnTheClockMs, moveTo(kEndedStage, kStageMs));
}

const Feature kCrossServerWar([](Routes& on) {
  on.request(10318, sendState);
  on.request(10319, sendTopFour);
  on.request(10320, signUp);
  on.request(10321, sendHeats);
  on.request(10322, [](Player& player, Request& request) {
    request.reply(Player::head().u32(player.state<Tournament>().signedUp ? 1 : 4));
  });
  on.request(10323, sendPlayers);
  on.request(10324, sendView);
  on.request(10325, sendResults);
  on.request(10326, sendReport);
  on.request(10327, sendStakes);
  on.request(10328, placeStake);
  on.reply(10329, Body().u32(Player::kSerial));
  on.reply(10330, Body().u32(Player::kSerial));
  on.request(10355, collect);
  on.request(10354, sendReplay);
  on.request(10356, [](Player& player, Request& request) {
    request.reply(Player::head().u64(staked(player.state<Tournament>())));
  });
  on.request(10363, sendServers);
  on.event("crossServerWarOnTheClock", runAWarOnTheClock);
});

}  // namespace
}  // namespace sandbox

// The blessing event: the shared revive count, the player's blessings today and the list of blessings, and a
// blessing of one of three grades, paid in silver or gold by the configuration.
#include "sandbox/server/features/Blessing.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kBlessedEnough = 3, kShortOfMoney = 4;
constexpr const char* kGrades[] = {"CommonRevive_", "MiddleRevive_", "SeniorRevive_"};
/// The other captains of the server, one of whom blesses every few seconds, in turn, in the grades in turn.
constexpr const char* kOthers[] = {"独眼杰克", "白帆罗兰", "老舵手葛恩", "银鸥薇拉", "红雀米娅"};
constexpr int kOthersQualities[] = {2, 3, 4, 5, 3};
constexpr int kOthersGrades[] = {0, 1, 0, 2, 1};
constexpr std::int64_t kOthersEveryMs = 6000;
/// As many blessings as the window's list shows.
constexpr std::size_t kListed = 5;

Body entriesOf(const Blessing& blessing) {
  Body body = Body().u32(blessing.entries.size());
  for (const auto& entry : blessing.entries) body.text(32, entry.name).u32(entry.quality, entry.grade, entry.times);
  return body;
}

/// The multiplier of the phase that the count has reached.
int timesAt(Player& player, std::int64_t count) {
  int times = 1;
  for (const Row& phase : player.sheet("ReviveSytem_ReviveRankBonus").rows()) {
    if (phase.number("Revive_Schedule") <= count) times = phase.number("Bonus_Times");
  }
  return times;
}

/// The blessings that the server's other captains have made since the player last asked: the shared count grows by
/// their points, and the newest stand first in the list.
void countInTheOthers(Player& player) {
  Blessing& blessing = player.state<Blessing>();
  const std::int64_t now = player.nowMs();
  if (blessing.othersCountedMs < 0) {
    blessing.othersCountedMs = now;
    return;
  }
  const Row& config = player.sheet("ReviveSytem_ReviveConfig").row(1);
  while (now - blessing.othersCountedMs >= kOthersEveryMs) {
    blessing.othersCountedMs += kOthersEveryMs;
    const std::size_t turn = static_cast<std::size_t>(blessing.othersCountedMs / kOthersEveryMs) % std::size(kOthers);
    const int grade = kOthersGrades[turn];
    blessing.reviveCount += config.number(std::string(kGrades[grade]) + "Count");
    blessing.entries.insert(blessing.entries.begin(),
                            {kOthers[turn], kOthersQualities[turn], grade, timesAt(player, blessing.reviveCount)});
    if (blessing.entries.size() > kListed) blessing.entries.pop_back();
  }
}

void sendCount(Player& player, Request& request) {
  countInTheOthers(player);
  request.u32();  // the serial; the request has no character id
  const int activity = request.u32();
  request.reply(Body().u32(Player::kSerial, activity, 0).u32(player.state<Blessing>().reviveCount));
}

void sendList(Player& player, Request& request) {
  request.skipHead();
  const int activity = request.u32();
  countInTheOthers(player);
  const Blessing& blessing = player.state<Blessing>();
  request.reply(Player::head().u32(activity, 0, blessing.today).append(entriesOf(blessing)));
}

/// Gives the currencies among the grade's rewards of the configuration, times the multiplier, as the reply lists them.
Body gradeRewards(Player& player, int grade, int times) {
  static constexpr const char* kColumns[] = {"CommonRevive_Gainfavor", "MiddleRevive_Gainfavor",
                                             "SeniorRevive_Gainfavor"};
  Character& character = player.state<Character>();
  std::istringstream entries(player.sheet("ReviveSytem_ReviveConfig").row(1).text(kColumns[grade]));
  Body rewards;
  int count = 0;
  for (std::string entry; std::getline(entries, entry, ';');) {
    int kind = 0, amount = 0;
    if (std::sscanf(entry.c_str(), "%d:%d", &kind, &amount) < 2) continue;
    std::int64_t* total = character.currency(kind);
    if (!total) continue;
    *total += std::int64_t(amount) * times;
    rewards.u32(kind, amount * times).u64(*total);
    ++count;
  }
  return Body().u32(count).append(rewards);
}

void bless(Player& player, Request& request) {
  request.skipHead();
  const int activity = request.u32();
  const int grade = static_cast<int>(request.u32());
  countInTheOthers(player);
  Blessing& blessing = player.state<Blessing>();
  Character& character = player.state<Character>();
  const Row& config = player.sheet("ReviveSytem_ReviveConfig").row(1);
  int result = 0;
  Body rewards = Body().u32(0);
  if (grade < 0 || grade > 2) {
    result = kShortOfMoney;
  } else if (blessing.today >= config.number("Revive_Limit")) {
    result = kBlessedEnough;
  } else {
    const std::string prefix = kGrades[grade];
    const int cost = config.number(prefix + "Cost");
    std::int64_t& purse = config.number(prefix + "CashType") == 1 ? character.silver : character.gold;
    if (purse < cost) {
      result = kShortOfMoney;
    } else {
      purse -= cost;
      blessing.reviveCount += config.number(prefix + "Count");
      ++blessing.today;
      const int times = timesAt(player, blessing.reviveCount);
      blessing.entries.insert(blessing.entries.begin(), {character.name, 4, grade, times});
      if (blessing.entries.size() > kListed) blessing.entries.pop_back();
      rewards = gradeRewards(player, grade, times);
    }
  }
  Body reply = Player::head().u32(activity, result, grade, blessing.today).u32(blessing.reviveCount);
  reply.append(entriesOf(blessing)).u64(character.silver, character.gold, character.giftGold).append(rewards);
  request.reply(reply);
}

const Feature kBlessing([](Routes& on) {
  on.request(10299, sendCount);
  on.request(10300, sendList);
  on.request(10301, bless);
});

}  // namespace
}  // namespace sandbox

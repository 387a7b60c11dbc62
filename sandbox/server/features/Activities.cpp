// The activity list, the claims of its rewards, the gift packs, the gift codes and the VIP gift.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"

namespace sandbox {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr int kUnknown = 2, kUnmet = 4;
/// Reward kinds.
constexpr int kPartner = 14, kVigour = 15;
constexpr std::int64_t kFirstRecharge = 39, kSecondRecharge = 84;
/// The partner recharges, 寒刃充值 and 赤鹫充值.
constexpr int kHanRen = 167, kChiJiu = 168, kRecruit = 213, kPromotion = 87;
/// The seven days of the login streak, and the second recharge ranking with its first tier.
constexpr int kFirstStreakDay = 19, kStreakDays = 7, kSecondRechargeRanking = 124, kItsFirstTier = 125;
/// The goals of the activities' conditions that the sandbox counts; login days and defeats it does not.
constexpr int kRecharged = 1, kLevel = 2, kInAGuild = 5;
/// A code that is good once.
constexpr char kGoodCode[] = "KESRA666";

/// One gold reward of that amount, as a claim's answer carries it.
Body goldReward(Player& player, int amount) {
  Character& character = player.state<Character>();
  character.gold += amount;
  return Body().u32(2, amount).u64(character.gold);
}

/// The rewards of an activity's row that the client reads, as a claim's answer carries them, and their count.
std::pair<int, Body> activityRewards(Player& player, std::int64_t id) {
  Character& character = player.state<Character>();
  const Sheet& sheet = player.sheet("Activity_ActivityInfo");
  Body rewards;
  int count = 0;
  if (!sheet.has(std::to_string(id))) return {1, goldReward(player, 100)};
  std::istringstream parts(sheet.row(int(id)).text("Bonus"));
  for (std::string part; std::getline(parts, part, ';');) {
    int kind = 0, first = 0, second = 0, third = 0;
    if (std::sscanf(part.c_str(), "%d:%d,%d,%d", &kind, &first, &second, &third) < 2) continue;
    if (std::int64_t* total = character.currency(kind)) {
      *total += first;
      rewards.u32(kind, first).u64(*total);
    } else if (kind == 8) {
      const Stack& stack = character.addItem(first, third);
      rewards.u32(kind, first, 0, third, 1).append(stack.record());
    } else if (kind == kVigour) {
      character.vigour += first;
      rewards.u32(kind, first).u64(character.vigour);
    } else if (kind == kPartner) {
      rewards.append(character.givePartner(player, first, second));
    } else {
      continue;
    }
    ++count;
  }
  // A row whose rewards the client would not read still brings something.
  if (count == 0) return {1, goldReward(player, 100)};
  return {count, rewards};
}

/// Whether the character has reached the goal of the activity's row: its condition, a kind and a value.
bool goalMet(Player& player, std::int64_t id) {
  const Sheet& sheet = player.sheet("Activity_ActivityInfo");
  if (!sheet.has(std::to_string(id))) return false;
  int kind = 0, value = 0;
  if (std::sscanf(sheet.row(int(id)).text("Condition").c_str(), "%d:%d", &kind, &value) < 1) return false;
  const Character& character = player.state<Character>();
  switch (kind) {
    case kRecharged:
      return character.vipPoints >= value;  // a point for each gold recharged
    case kLevel:
      return character.level >= value;
    case kInAGuild:
      return character.guildId != 0;
    default:
      return false;
  }
}

/// Offers the rewards of the activities whose goals the character has reached since. A goal once met stays met.
void followGoals(Player& player) {
  for (Activity& activity : player.state<Activities>().list) {
    if (activity.followsGoal && activity.state == 0 && goalMet(player, activity.id)) {
      activity.state = Activity::kClaimable;
    }
  }
}

void sendList(Player& player, Request& request) {
  followGoals(player);
  const Activities& now = player.state<Activities>();
  Body reply = Player::head().u32(0).u64(player.nowMs()).u32(now.list.size());
  for (const Activity& activity : now.list) {
    reply.u64(activity.id).u32(activity.state).u64(activity.start, activity.end);
  }
  request.reply(reply);
}

void claim(Player& player, Request& request) {
  request.skipHead();
  const std::int64_t id = request.u64();
  followGoals(player);
  Activities& now = player.state<Activities>();
  if (const auto prepared = now.results.find(id); prepared != now.results.end()) {
    return request.reply(Player::head().u32(prepared->second));
  }
  const auto found = std::ranges::find(now.list, id, &Activity::id);
  if (found == now.list.end()) return request.reply(Player::head().u32(kUnknown));
  if (found->state != Activity::kClaimable) return request.reply(Player::head().u32(kUnmet));
  found->state = Activity::kClaimed;
  // The count comes before the activity.
  const auto [count, rewards] = activityRewards(player, id);
  request.reply(Player::head().u32(0, count).u64(id).append(rewards));
}

void sendPacks(Player& player, Request& request) {
  const Activities& now = player.state<Activities>();
  Body reply = Player::head().u32(0, now.packs.size());
  for (const GiftPack& pack : now.packs) {
    reply.u64(pack.id).sized(Body().text(pack.title)).u64(pack.end).u32(pack.status);
  }
  request.reply(reply);
}

void claimPack(Player& player, Request& request) {
  request.skipHead();
  const std::int64_t id = request.u64();
  Activities& now = player.state<Activities>();
  const auto found = std::ranges::find(now.packs, id, &GiftPack::id);
  if (found == now.packs.end() || found->status != Activity::kClaimable) {
    return request.reply(20151, Player::head().u32(kUnmet));
  }
  found->status = Activity::kClaimed;
  request.reply(20151, Player::head().u32(0, 1).u64(id).append(goldReward(player, 50)));
}

void claimCode(Player& player, Request& request) {
  request.skipHead();
  const int bytes = request.u32();
  const std::string code = request.text(bytes / 2);
  Activities& now = player.state<Activities>();
  if (const auto prepared = now.codeResults.find(code); prepared != now.codeResults.end()) {
    return request.reply(Player::head().u32(prepared->second));
  }
  if (code != kGoodCode) return request.reply(Player::head().u32(kUnknown));
  if (!now.usedCodes.insert(code).second) return request.reply(Player::head().u32(4));
  request.reply(Player::head().u32(0, 1).append(goldReward(player, 200)));
}

const Feature kActivities([](Routes& on) {
  on.request(10150, sendList);
  on.request(10151, claim);
  on.request(10152, claimCode);
  on.request(10157, sendPacks);
  on.request(10293, claimPack);
  // The first recharge's reward waits to be claimed, and then the second's; both partner recharges run, and
  // 寒刃充值's partner waits to be claimed; the recruitment and the promotion run.
  on.event("everyWindowOffered", [](Player& player) {
    const std::int64_t now = player.nowMs();
    auto& list = player.state<Activities>().list;
    for (const std::int64_t id : {kFirstRecharge, kSecondRecharge}) {
      list.push_back({id, Activity::kClaimable, now - kDayMs, now + 6 * kDayMs});
    }
    for (const int id : {kHanRen, kChiJiu}) {
      player.state<Events>().activities.insert(id);
      list.push_back({id, id == kHanRen ? Activity::kClaimable : 0, now - kDayMs, now + 6 * kDayMs});
    }
    player.state<Events>().activities.insert(kRecruit);
    player.state<Events>().activities.insert(kPromotion);
  });
  // Opened by hand, the login streak runs too, its first day claimed and the second due, and the second recharge
  // ranking, its first tier reached; a later login finds them as its claims left them.
  on.event("entered", [](Player& player) {
    if (!eventsOpenByHand()) return;
    const std::int64_t now = player.nowMs();
    auto& list = player.state<Activities>().list;
    if (std::ranges::any_of(list, [](const Activity& offered) { return offered.id == kFirstStreakDay; })) return;
    for (int day = 0; day < kStreakDays; ++day) {
      const int state = day == 0 ? Activity::kClaimed : day == 1 ? Activity::kClaimable : 0;
      list.push_back({kFirstStreakDay + day, state, now - kDayMs, now + 6 * kDayMs});
    }
    player.state<Events>().activities.insert(kSecondRechargeRanking);
    list.push_back({kItsFirstTier, Activity::kClaimable, now - kDayMs, now + 6 * kDayMs});
  });
});

}  // namespace

Activities::Activities(Player& player) {
  const std::int64_t now = player.nowMs();
  const std::int64_t start = now - kDayMs, end = now + 6 * kDayMs;
  // Eleven groups with a tab, the first with two activities, and 205, which is not displayed. None of them moves a
  // menu button. Each state follows its goal; the veteran has claimed a few of those that he had met.
  for (int id = 201; id <= 212; ++id) {
    list.push_back({id, 0, start, end, true});
    if (player.isVeteran() && id % 3 == 2 && goalMet(player, id)) list.back().state = Activity::kClaimed;
  }
  list.push_back({kRecruit, 0, start, 3501100000001, true});
  packs = {{9001, "新手礼包", end, Activity::kClaimable},
           {9002, "每日礼包", end, Activity::kClaimed},
           {9003, "至尊礼包", end, 0}};
}

}  // namespace sandbox

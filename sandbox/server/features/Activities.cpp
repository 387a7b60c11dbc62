// The activity list, the claims of its rewards, the gift packs, the gift codes and the VIP gift.
#include <algorithm>
#include <map>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr int kUnknown = 2, kUnmet = 4;
/// A code that is good once.
constexpr char kGoodCode[] = "KESRA666";

/// One gold reward of that amount, as a claim's answer carries it.
Body goldReward(Player& player, int amount) {
  Character& character = player.state<Character>();
  character.gold += amount;
  return Body().u32(2, amount).u64(character.gold);
}

void sendList(Player& player, Request& request) {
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
  Activities& now = player.state<Activities>();
  if (const auto prepared = now.results.find(id); prepared != now.results.end()) {
    return request.reply(Player::head().u32(prepared->second));
  }
  const auto found = std::ranges::find(now.list, id, &Activity::id);
  if (found == now.list.end()) return request.reply(Player::head().u32(kUnknown));
  if (found->state != Activity::kClaimable) return request.reply(Player::head().u32(kUnmet));
  found->state = Activity::kClaimed;
  request.reply(Player::head().u32(0, 1).u64(id).append(goldReward(player, 100)));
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

void claimVipGift(Player& player, Request& request) {
  Character& character = player.state<Character>();
  const std::int64_t today = player.nowMs() / kDayMs;
  Activities& now = player.state<Activities>();
  if (now.vipGiftClaimedOn == today) return request.reply(Player::head().u32(1));
  now.vipGiftClaimedOn = today;
  if (character.vipGiftDay == 0) character.vipGiftStart = player.nowMs();
  ++character.vipGiftDay;
  request.reply(
      Player::head().u32(0).u64(character.vipGiftStart).u32(character.vipGiftDay, 1).append(goldReward(player, 30)));
}

const Feature kActivities([](Routes& on) {
  on.request(10150, sendList);
  on.request(10151, claim);
  on.request(10152, claimCode);
  on.request(10157, sendPacks);
  on.request(10293, claimPack);
  on.request(10295, claimVipGift);
});

}  // namespace

Activities::Activities(const Player& player) {
  const std::int64_t now = player.nowMs();
  const std::int64_t start = now - kDayMs, end = now + 6 * kDayMs;
  // Ten groups with a tab, the first with two activities, and 205 and 213 in groups without one. None of them moves
  // a menu button.
  constexpr std::pair<int, int> kStates[] = {{201, 0}, {202, 1}, {203, 1}, {204, 1}, {205, 0}, {206, 1}, {207, 0},
                                             {208, 1}, {209, 2}, {210, 1}, {211, 0}, {212, 1}, {213, 1}};
  for (const auto& [id, state] : kStates) list.push_back({id, state, start, end});
  list.push_back({214, Activity::kClaimable, start, 3501100000001});
  packs = {{9001, "新手礼包", end, Activity::kClaimable},
           {9002, "每日礼包", end, Activity::kClaimed},
           {9003, "至尊礼包", end, 0}};
}

}  // namespace sandbox

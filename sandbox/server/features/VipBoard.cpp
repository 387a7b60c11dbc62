// The VIP gift's claim, whose answer the VIP board takes.
#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr std::int64_t kVipDayMs = 86'400'000;
constexpr int kVipGiftGold = 30;

/// Once a day: the day of the gift, when the first was claimed, and some gold.
void claimVipGift(Player& player, Request& request) {
  Character& character = player.state<Character>();
  const std::int64_t today = player.nowMs() / kVipDayMs;
  Activities& now = player.state<Activities>();
  if (now.vipGiftClaimedOn == today) return request.reply(Player::head().u32(1));
  now.vipGiftClaimedOn = today;
  if (character.vipGiftDay == 0) character.vipGiftStart = player.nowMs();
  ++character.vipGiftDay;
  character.gold += kVipGiftGold;
  request.reply(Player::head()
                    .u32(0)
                    .u64(character.vipGiftStart)
                    .u32(character.vipGiftDay, 1)
                    .u32(2, kVipGiftGold)
                    .u64(character.gold));
}

const Feature kVipBoard([](Routes& on) { on.request(10295, claimVipGift); });

}  // namespace
}  // namespace sandbox

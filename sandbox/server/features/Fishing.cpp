// Fishing: catches for gold, gift gold first, within the VIP level's catches of a day; each brings silver.
#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kSuccess = 1, kLimitReached = 3, kTooPoor = 4;
constexpr int kFishingCosts = 3;

// Both ends of a band count as inside it. If bands overlap, the last matching row wins, and a
// catch that no band covers costs 0.
int priceOf(Player& player, int catchOfDay) {
  int price = 0;
  for (const Row& band : player.sheet("CostConfig_CostConfig").where("CostSystem", kFishingCosts)) {
    if (band.number("MinTime") <= catchOfDay && catchOfDay <= band.number("MaxTime")) price = band.number("Price");
  }
  return price;
}

void fish(Player& player, Request& request) {
  request.skipHead();
  const int count = request.u32();
  Character& character = player.state<Character>();
  const int limit = player.sheet("VipSystem_VipConfig").row(character.vipLevel).number("DailyLottery_CountLimit");
  // A batch is taken whole or refused whole: with a limit of 10 and 8 already caught, asking for 3
  // changes nothing.
  if (count <= 0 || character.fishedToday + count > limit) return request.reply(Player::head().u32(kLimitReached));
  std::int64_t price = 0;
  // Each catch is priced at its own place in the day, so a batch that crosses into another band
  // pays both prices.
  for (int n = 1; n <= count; ++n) price += priceOf(player, character.fishedToday + n);
  if (character.gold + character.giftGold < price) return request.reply(Player::head().u32(kTooPoor));
  // With a price of 30, gift gold of 20 and gold of 50, this leaves 0 and 40.
  const std::int64_t fromGift = std::min(character.giftGold, price);
  character.giftGold -= fromGift;
  character.gold -= price - fromGift;
  character.silver +=
      std::int64_t(count) * player.sheet("LotterySystem_LotteryBonus").row(character.level).number("Coin_Bounus");
  // Raised only after pricing, which counts from the old value.
  character.fishedToday += count;
  request.reply(Player::head()
                    .u32(kSuccess)
                    .u64(character.silver, character.gold, character.giftGold)
                    .u32(character.fishedToday));
}

const Feature kFishing([](Routes& on) { on.request(10253, fish); });

}  // namespace
}  // namespace sandbox

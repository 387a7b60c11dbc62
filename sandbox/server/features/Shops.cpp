// The shop module's windows: purchases of the cycle shop and of the points shop.
#include <cmath>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kBought = 1, kNoOffer = 4, kTooPoor = 5;

/// The money that pays for a kind, and how a price is taken from it: gift gold first where both count.
bool pay(Character& character, int moneyType, std::int64_t price) {
  switch (moneyType) {
    case 1:
      if (character.silver < price) return false;
      character.silver -= price;
      return true;
    case 6:
      if (character.gold < price) return false;
      character.gold -= price;
      return true;
    case 2:
    case 7: {
      if (character.gold + character.giftGold < price) return false;
      const std::int64_t fromGift = std::min(character.giftGold, price);
      character.giftGold -= fromGift;
      character.gold -= price - fromGift;
      return true;
    }
    default:
      return false;
  }
}

void buy(Player& player, Request& request) {
  request.skip(8);
  const int offerId = request.u32(), count = request.u32();
  Character& character = player.state<Character>();
  const Sheet& offers = player.sheet("ItemSystem_CycleShop");
  const auto answer = [&](int result, const Body& stacks, int stackCount) {
    request.reply(Player::head()
                      .u32(offerId, count, result)
                      .u64(character.silver, character.gold, character.giftGold)
                      .u32(stackCount)
                      .append(stacks)
                      .u32(character.credit));
  };
  if (!offers.has(std::to_string(offerId)) || count <= 0) return answer(kNoOffer, {}, 0);
  const Row& offer = offers.row(offerId);
  const Sheet& vip = player.sheet("VipSystem_VipConfig");
  const double factor =
      offer.number("IsRebate") == 1 && offer.number("OcPrice") <= 0 && vip.has(std::to_string(character.vipLevel))
          ? vip.row(character.vipLevel).number("CycleShop_Rebate") / 100000.0
          : 1;
  const auto price = std::int64_t(std::llround(offer.number("Price") * factor * count));
  if (!pay(character, offer.number("Money_Type"), price)) return answer(kTooPoor, {}, 0);
  const Stack& stack = character.addItem(offer.number("Item_ID"), count);
  answer(kBought, stack.record(), 1);
}

const Feature kShops([](Routes& on) { on.request(10339, buy); });

}  // namespace
}  // namespace sandbox

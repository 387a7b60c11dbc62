// Buying vigour, and the rewards for time spent online.
#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

/// Gives the reply's result.
int sellVigour(Player& player, Character& buyer) {
  constexpr int kTooPoor = 2, kNoPurchasesLeft = 3;
  // The VIP level limits the number of purchases; this is checked before the offer's row is looked
  // up.
  const int allowed = player.sheet("VipSystem_VipConfig").row(buyer.vipLevel).number("VigorBuy_Max");
  if (buyer.vigourPurchases >= allowed) return kNoPurchasesLeft;
  // Each purchase has a row of its own, counted from 1, so price and amount can change from one to
  // the next.
  const Row& offer = player.sheet("VipSystem_Vip_Virgo").row(buyer.vigourPurchases + 1);
  if (buyer.gold < offer.number("Virgo_BuyPrice")) return kTooPoor;
  buyer.gold -= offer.number("Virgo_BuyPrice");
  buyer.vigour += offer.number("Virgo_BuyCount");
  ++buyer.vigourPurchases;
  return 0;
}

// The balances go out whatever the result; after a refusal they are simply unchanged.
void buyVigour(Player& player, Request& request) {
  Character& buyer = player.state<Character>();
  const int result = sellVigour(player, buyer);
  request.reply(Player::head().u32(result).u64(buyer.silver, buyer.gold).u32(buyer.vigour).u64(buyer.giftGold));
}

void grantOnlineReward(Player& player, Request& request) {
  constexpr int kSilverReward = 1;
  Character& character = player.state<Character>();
  // Reward and reply use the step from before the increment, so the next request pays the
  // following row.
  const int step = character.onlineRewardStep++;
  const int silver = player.sheet("CharacterSystem_OnlineBounsConfig").row(step).number("Silver");
  character.silver += silver;
  request.reply(Player::head().u32(step, 0, 1).u32(kSilverReward, silver).u64(character.silver));
}

const Feature kPlayerHead([](Routes& on) {
  on.request(10086, buyVigour);
  on.request(10282, grantOnlineReward);
});

}  // namespace
}  // namespace sandbox

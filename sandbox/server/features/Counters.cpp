// The status poll: one counter for each type that a feature asks for. A feature that counts something adds its type.
#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Hunt.h"
#include "sandbox/server/features/Shops.h"

namespace sandbox {
namespace {

constexpr int kVigour = 2, kHuntChances = 4, kHuntPurchases = 5, kCreditDraws = 6, kPurchases = 7;

int counterOf(Player& player, int type) {
  switch (type) {
    case kVigour:
      return player.state<Character>().vigour;
    case kHuntChances:
      return player.state<Hunt>().chances;
    case kHuntPurchases:
      return player.state<Hunt>().bought;
    case kCreditDraws:
      return player.state<ShopCounters>().creditDraws;
    case kPurchases:
      return player.state<Character>().treasureToday;
    default:
      return 0;
  }
}

void poll(Player& player, Request& request) {
  request.skipHead();
  const int type = request.u32();
  request.reply(Player::head().u32(type, counterOf(player, type)));
}

const Feature kCounters([](Routes& on) { on.request(10289, poll); });

}  // namespace
}  // namespace sandbox

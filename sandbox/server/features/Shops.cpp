// The shop module's windows: purchases of the cycle shop and of the points shop.
#include <cmath>
#include <map>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Shops.h"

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
    // Both purses count together: with 30 gift gold and 100 gold, a price of 50 takes all 30 and
    // then 20 gold. The check of the sum keeps the gold from falling below zero.
    case 2:
    case 7: {
      if (character.gold + character.giftGold < price) return false;
      const std::int64_t fromGift = std::min(character.giftGold, price);
      character.giftGold -= fromGift;
      character.gold -= price - fromGift;
      return true;
    }
    // An unknown kind of money cannot pay, so buy reports it as too poor.
    default:
      return false;
  }
}

void buy(Player& player, Request& request) {
  request.skip(8);
  const int offerId = request.u32(), count = request.u32();
  Character& character = player.state<Character>();
  const Sheet& offers = player.sheet("ItemSystem_CycleShop");
  // Captures by reference, so the balances are those at the moment of the reply, after any
  // payment.
  const auto answer = [&](int result, const Body& stacks, int stackCount) {
    request.reply(Player::head()
                      .u32(offerId, count, result)
                      .u64(character.silver, character.gold, character.giftGold)
                      .u32(stackCount)
                      .append(stacks)
                      .u32(character.credit));
  };
  // A negative count would make the price negative, and taking it would add money to the purse.
  if (!offers.has(std::to_string(offerId)) || count <= 0) return answer(kNoOffer, {}, 0);
  const Row& offer = offers.row(offerId);
  const Sheet& vip = player.sheet("VipSystem_VipConfig");
  // The VIP rebate holds only for offers marked for it that have no OcPrice above zero. It is the
  // share still paid, in hundred-thousandths: 80000 gives 0.8.
  const double factor =
      offer.number("IsRebate") == 1 && offer.number("OcPrice") <= 0 && vip.has(std::to_string(character.vipLevel))
          ? vip.row(character.vipLevel).number("CycleShop_Rebate") / 100000.0
          : 1;
  // Rounded once for the whole purchase: 4 pieces at 3 with a factor of 0.8 cost 9.6, so 10, where
  // rounding each piece would give 8.
  const auto price = std::int64_t(std::llround(offer.number("Price") * factor * count));
  // The points shop's goods are paid in credit points.
  const bool forCredit = offer.number("Activty_ID") >= 145 && offer.number("Activty_ID") <= 151;
  // For money offers pay has already taken the price once this test passes; credit is only
  // compared here and taken below.
  if (forCredit ? character.credit < price : !pay(character, offer.number("Money_Type"), price)) {
    return answer(kTooPoor, {}, 0);
  }
  if (forCredit) character.credit -= price;
  const Stack& stack = character.addItem(offer.number("Item_ID"), count);
  answer(kBought, stack.record(), 1);
}

/// A draw costs the day's next price and gives one prize of each pool; the blessing grows by 5.
void draw(Player& player, Request& request) {
  request.skip(8);
  Character& character = player.state<Character>();
  ShopCounters& counters = player.state<ShopCounters>();
  const Sheet& costs = player.sheet("ItemSystem_CreditConfig");
  // The price rows are numbered by draw from 1, so a player without draws pays row 1. Past the
  // last row there is no price and the draw is refused with 4.
  const std::string next = std::to_string(counters.creditDraws + 1);
  const int cost = costs.has(next) ? costs.row(next).number("Lottery_Cost") : 0;
  const auto answer = [&](int result, const Body& rewards, int count) {
    request.reply(Player::head().u32(result, character.blessing).u64(character.credit).u32(0, count).append(rewards));
  };
  if (!costs.has(next)) return answer(4, {}, 0);
  if (character.credit < cost) return answer(3, {}, 0);
  character.credit -= cost;
  character.blessing += 5;
  ++counters.creditDraws;
  // An item of the common pool and some silver.
  const Stack& stack = character.addItem(2001, 2);
  character.silver += 500;
  // The item and the silver are written out again here, so a change to the prizes above must be
  // made here too.
  answer(0, Body().u32(8, 2001, 0, 2, 1).append(stack.record()).u32(1, 500).u64(character.silver), 2);
}

/// How often each exchange row was used.
struct Exchanges {
  // Uses by exchange row id.
  std::map<int, int> uses;
};

void sendUses(Player& player, Request& request) {
  const auto& uses = player.state<Exchanges>().uses;
  Body reply = Player::head().u32(uses.size());
  for (const auto& [id, times] : uses) reply.u32(id, times);
  request.reply(reply);
}

// The purse that a money type names, or null, by which the exchange knows that the cost is an item
// instead.
std::int64_t* currencyOf(Character& character, int moneyType) {
  switch (moneyType) {
    case 1:
      return &character.silver;
    case 6:
      return &character.gold;
    case 7:
      return &character.giftGold;
    default:
      return nullptr;
  }
}

// Finds the first stack of the item and does not add up several. The pointer leads into the bag,
// so use it before anything is added there.
Stack* stackOf(Character& character, int itemId) {
  for (Stack& stack : character.bag) {
    if (stack.itemId == itemId) return &stack;
  }
  return nullptr;
}

constexpr int kExchanged = 1, kShortOfCosts = 3, kNoRow = 4, kUsedUp = 6;

void exchange(Player& player, Request& request) {
  request.skip(8);
  const int rowId = request.u32();
  Character& character = player.state<Character>();
  const auto answer = [&](int result, const Body& stacks, int count) {
    request.reply(
        Player::head().u32(0, result, count).append(stacks).u64(character.silver, character.gold, character.giftGold));
  };
  const Sheet& rows = player.sheet("ItemSystem_ExchangeTemp");
  if (!rows.has(std::to_string(rowId))) return answer(kNoRow, {}, 0);
  const Row& row = rows.row(rowId);
  // The first attempt enters the row with 0 uses, even if it is then refused, so sendUses may list
  // it with 0.
  int& used = player.state<Exchanges>().uses[rowId];
  const int limit = row.number("Exchang_Times");
  // A limit of 0 closes the row, a negative one means no limit, and a limit of 3 refuses the
  // fourth use.
  if (limit == 0 || (limit > 0 && used >= limit)) return answer(kUsedUp, {}, 0);
  // This pass only checks, so that a shortage in the second cost is found before the first is
  // taken.
  for (const int n : {1, 2}) {
    const int need = row.number("UseItems" + std::to_string(n) + "_Count");
    const std::int64_t* money = currencyOf(character, row.number("MoneyType" + std::to_string(n)));
    const Stack* stack = stackOf(character, row.number("Use_Items" + std::to_string(n)));
    if (money ? *money < need : !stack || stack->count < need) return answer(kShortOfCosts, {}, 0);
  }
  Body stacks;
  int count = 0;
  // Only item costs add a stack to the reply; money shows in the balances that answer sends
  // anyway.
  for (const int n : {1, 2}) {
    const int need = row.number("UseItems" + std::to_string(n) + "_Count");
    if (std::int64_t* money = currencyOf(character, row.number("MoneyType" + std::to_string(n)))) {
      *money -= need;
    } else if (Stack* stack = stackOf(character, row.number("Use_Items" + std::to_string(n)))) {
      stack->count -= need;
      stacks.append(stack->record());
      ++count;
    }
  }
  ++used;
  stacks.append(character.addItem(row.number("Exchange_ItemsID"), 1).record());
  // One more for the item received: a row paid with one item and some silver sends 2 stacks.
  answer(kExchanged, stacks, count + 1);
}

/// Every ten snow items make a pack; the changed stacks come back.
void exchangeSnow(Player& player, Request& request) {
  request.skip(8);
  const int rowId = request.u32();
  Character& character = player.state<Character>();
  const Sheet& rows = player.sheet("ItemSystem_ExchangeTemp");
  const auto answer = [&](int result, const Body& stacks, int count) {
    request.reply(
        Player::head().u32(0, result, count).append(stacks).u64(character.silver, character.gold, character.giftGold));
  };
  if (!rows.has(std::to_string(rowId))) return answer(kNoRow, {}, 0);
  const Row& row = rows.row(rowId);
  Stack* snow = stackOf(character, row.number("Use_Items1"));
  const int need = row.number("UseItems1_Count");
  // Refusing a need of 0 also keeps the division below from dividing by zero.
  if (!snow || need <= 0 || snow->count < need) return answer(kShortOfCosts, {}, 0);
  const int packs = snow->count / need;
  snow->count -= packs * need;
  // Recorded before addItem changes the bag, after which the pointer to the snow might no longer
  // hold.
  const Body used = snow->record();
  answer(kExchanged, Body(used).append(character.addItem(row.number("Exchange_ItemsID"), packs).record()), 2);
}

constexpr int kRecruitLevel = 90, kRecruitUnmet = 2, kRecruitOther = 4;

/// A partner of the recruit window for its three prices; the server wants level 90.
void recruit(Player& player, Request& request) {
  request.skip(8);
  const int partnerId = int(request.u64());
  Character& character = player.state<Character>();
  const auto answer = [&](int result, const Body& rewards, int count) {
    request.reply(Player::head()
                      .u32(result, partnerId)
                      .u64(character.silver, character.gold, character.giftGold, character.favour, 0)
                      .u32(count)
                      .append(rewards));
  };
  const Row* offer = nullptr;
  // The search runs to the end, so the last row wins if a partner is listed twice.
  for (const Row& row : player.sheet("RecruitSystem_RecruitShop").rows()) {
    if (row.number("Partner_ID") == partnerId) offer = &row;
  }
  if (!offer) return answer(kRecruitOther, {}, 0);
  // Too low a level and too little money give the same result.
  if (character.level < kRecruitLevel) return answer(kRecruitUnmet, {}, 0);
  // Both prices are checked before either is taken, so a refusal costs nothing.
  if (character.silver < offer->number("Cost_1") || character.gold < offer->number("Cost_2")) {
    return answer(kRecruitUnmet, {}, 0);
  }
  character.silver -= offer->number("Cost_1");
  character.gold -= offer->number("Cost_2");
  const Partner& partner = character.addPartner(player, partnerId, 4);
  answer(0, character.partnerReward(0, partner), 1);
}

/// The server suggests the second faction; joining gives gold once.
void join(Player& player, Request& request) {
  request.skip(8);
  const int faction = request.u32();
  Character& character = player.state<Character>();
  if (faction < 1 || faction > 3) return request.reply(Player::head().u32(faction, 3));
  // Faction 0 means none yet. A member is refused with 5, which is what keeps the gold to a single
  // payment.
  if (character.faction != 0) return request.reply(Player::head().u32(faction, 5));
  character.faction = faction;
  character.gold += 300;
  request.reply(Player::head().u32(faction, 1, 1, 2, 300).u64(character.gold));
}

const Feature kShops([](Routes& on) {
  // The suggestion is the same for everyone, so a fixed body serves without a handler.
  on.reply(10302, Player::head().u32(2));
  on.request(10303, join);
  on.request(10362, recruit);
  on.request(10352, exchangeSnow);
  on.request(10340, sendUses);
  on.request(10341, exchange);
  on.request(10339, buy);
  on.request(10350, draw);
});

}  // namespace
}  // namespace sandbox

/*
 * Prices shop offers: names a currency, sums what the player can spend in it, and works out how
 * many pieces that buys.
 */
#include "modules/sundry/model/ShopOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::sundry::ShopMoney {

std::string word(int moneyType) {
  switch (moneyType) {
    case 1:
      return "沙银";
    case 2:
    case 6:
      return "金币";
    case 7:
      return "礼金";
    default:
      return "";
  }
}

double purse(int moneyType) {
  const auto character = role();
  switch (moneyType) {
    case 1:
      return character->silver();
    // Kinds 2 and 6 share one word, but only kind 2 counts gift gold too.
    case 2:
    case 7:
      return character->gold() + character->giftGold();
    case 6:
      return character->gold();
    default:
      return 0;
  }
}

std::string costText(double price, double factor, int count, int moneyType) {
  return rt::toText(price * factor * count) + word(moneyType);
}

int maxCount(const CycleShopVO& offer, double factor) {
  const double affordable = purse(offer.Money_Type) / (offer.Price * factor);
  // A large balance must not wrap into a small or negative count.
  constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
  // A price of 0 makes the quotient infinite or undefined, which gives a count of 0. With 1000 in
  // the purse, price 30 and factor 0.8, 1000 / 24 is cut to 41, and a cap of 10 lowers that to 10.
  int count = std::isfinite(affordable) ? static_cast<int>(std::clamp(std::trunc(affordable), 0.0, kLargest)) : 0;
  if (offer.Sells_Times != -1) count = std::min(count, offer.Sells_Times);
  if (offer.Sells_Count != -1) count = std::min(count, offer.Sells_Count);
  return count;
}

}  // namespace kesra::sundry::ShopMoney

/*
 * Checks the shop's arithmetic and wording: how many of an offer the player can pay for, how a
 * cost is written, and which text belongs to a result code. The price tests run against a role
 * with 1000 silver, 30 gold and 12 gift gold, and build their offers from the same column names as
 * a table row. The reply texts need no role and so run without the fixture.
 */
#include <limits>

#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/sundry/model/ShopOffer.h"
#include "modules/sundry/model/SundryMessages.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using namespace sundry;

class ShopPrices : public AppTest {
 protected:
  ShopPrices() {
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    role()->silver = 1000;
    role()->gold = 30;
    role()->giftGold = 12;
  }
  // A times or count of -1 sets no cap, so by default money alone limits the purchase.
  static rt::Ref<CycleShopVO> offer(int moneyType, double price, int times = -1, int count = -1) {
    return CycleShopVO::readData(
        rt::ValueMap{{"Money_Type", moneyType}, {"Price", price}, {"Sells_Times", times}, {"Sells_Count", count}});
  }
};

TEST_F(ShopPrices, TheMostThatTheMoneyBuysStaysWithinTheCaps) {
  struct Case {
    int moneyType;
    double price, factor;
    int times, count, expected;
  };
  // 1000 / 85 is 11.76 and is rounded down to 11. Types 2 and 7 pay from gold and gift gold
  // together, 42 / 10 giving 4, while type 6 pays from gold alone, 30 / 10 giving 3. Of several
  // limits the smallest wins: 50 times and a count of 1 allow 1. The unknown type 9 buys nothing.
  for (const Case c : {Case{1, 100, 0.85, -1, -1, 11},  // 1000 / 85
                       Case{2, 10, 1, -1, -1, 4},       // gold and gift gold
                       Case{7, 10, 1, -1, -1, 4}, Case{6, 10, 1, -1, -1, 3}, Case{1, 100, 1, 5, -1, 5},
                       Case{1, 1, 1, 50, 1, 1}, Case{1, 0, 1, -1, -1, 0},  // a free offer cannot be bought
                       Case{9, 1, 1, -1, -1, 0}}) {
    EXPECT_EQ(sundry::ShopMoney::maxCount(*offer(c.moneyType, c.price, c.times, c.count), c.factor), c.expected)
        << "money " << c.moneyType << " at " << c.price;
  }
}

TEST_F(ShopPrices, ALargeBalanceBuysTheLargestCountRatherThanWrapping) {
  // At a price of 1 this would buy 1e13, far above the 2147483647 that a 32-bit count can hold, so
  // the result has to be capped before it is converted.
  role()->silver = 1e13;
  EXPECT_EQ(sundry::ShopMoney::maxCount(*offer(1, 1), 1), std::numeric_limits<std::int32_t>::max());
}

TEST_F(ShopPrices, CostsAreWrittenShortestWithTheirWord) {
  // Price, factor, count and money type: 100 * 0.85 * 2 is written 170 without decimals, while 45
  // * 0.5 keeps its 22.5. Type 9 has no word, so the bare number is left.
  EXPECT_EQ(sundry::ShopMoney::costText(100, 0.85, 2, 1), "170沙银");
  EXPECT_EQ(sundry::ShopMoney::costText(45, 0.5, 1, 6), "22.5金币");
  EXPECT_EQ(sundry::ShopMoney::costText(30, 1, 1, 9), "30");
}

TEST(ShopReplies, TheResultTextsLeaveSuccessAndUnknownCodesBlank) {
  EXPECT_EQ(resultText(M20339::msg, 1), "购买成功");
  EXPECT_EQ(resultText(M20339::msg, 5), "钱不足");
  // A code without a text gives an empty one, and a negative code must not be used as an index.
  EXPECT_EQ(resultText(M20339::msg, 10), "");
  EXPECT_EQ(resultText(M20339::msg, -1), "");
}

}  // namespace
}  // namespace kesra::test

/*
 * Checks the price of the next treasure purchase and how its two replies change the shared role
 * data. The fixture supplies one config row, and the tests then go through the current role, so
 * each expected count depends on what was applied before it.
 */
#include "data/model/ModelTest.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/treasureactivity/model/TreasureMessages.h"
#include "modules/treasureactivity/view/TreasureActivityWin.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using treasureactivity::Msg20289;
using treasureactivity::Msg20360;
using treasureactivity::TreasureActivityWin;

class TreasureTest : public ModelTest {
 protected:
  TreasureTest() {
    putGrid("ErnieBonus_TreasureConfig", {"id", "Count_Limit", "Price", "Item_ID"}, {{1, 5, 25, "1:2107"}});
  }
};

TEST_F(TreasureTest, TheFirstPurchaseOfTheDayIsHalfPriceRoundedDown) {
  role()->todayZhenBao = 0;
  EXPECT_EQ(TreasureActivityWin::costOfNext(), 12);
  role()->todayZhenBao = 1;
  EXPECT_EQ(TreasureActivityWin::costOfNext(), 25);
}

TEST_F(TreasureTest, APurchaseReplyStoresItsCountsWhateverTheResultAndTheCounterOnlyOfItsType) {
  // Result 3 is a refusal, yet apply() still stores the counts behind it: 2 for today, 14 in all,
  // 40 gold.
  const DataStream refused = wordStream({7, 9, 3, 2, 14, 300, 0, 40, 0, 5, 0, 0});
  expectReadsExactly(refused, [](DataStream& stream) {
    const auto reply = wire::read<Msg20360>(stream);
    reply.apply();
    EXPECT_EQ(reply.getTips(), "货币不足！");
  });
  EXPECT_EQ(role()->todayZhenBao(), 2);
  EXPECT_EQ(role()->allZhenBao(), 14);
  EXPECT_EQ(role()->gold(), 40);
  // Type 4 leaves today's 2 alone, type 7 resets it to 0.
  DataStream other = wordStream({7, 9, 4, 0}), own = wordStream({7, 9, 7, 0});
  EXPECT_FALSE(wire::read<Msg20289>(other).apply());
  EXPECT_EQ(role()->todayZhenBao(), 2);
  EXPECT_TRUE(wire::read<Msg20289>(own).apply());
  EXPECT_EQ(role()->todayZhenBao(), 0);
}

}  // namespace
}  // namespace kesra::test

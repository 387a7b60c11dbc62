/*
 * Exercises the revealer's bar widths, its charges to the player's purse, its short texts and its
 * message bodies. The bar and message tests pass literal input to static functions and readers.
 * The fixture between them fills two config tables in its constructor, before a test body asks the
 * window for anything priced or timed by them. The purse is the shared role record: a test writes
 * balances there, lets the window charge a reply, and reads them back.
 */
#include "data/model/ModelTest.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/revealer/model/RevealerMessages.h"
#include "modules/revealer/view/HuntBar.h"
#include "modules/revealer/view/RevealerWin.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using revealer::HuntBar;
using revealer::Msg20241;
using revealer::RevealerWin;

// The gaps between thresholds differ while each takes the same width on the bar, so a count is
// interpolated inside its own gap.
const std::vector<int> kHuntToday = {10, 20, 50, 100, 200, 500};

// With a step of 100, count 35 passes 10 and 20 for 200 and covers 15 of the 30 up to 50 for
// another 50, giving 250. With a step of 83 it gives 166 + 41.5, cut down to 207. The last
// threshold ends at six steps, 600; one count more jumps to the full 614.
TEST(HuntBarTest, TheFillReachesEachThresholdAtItsPlaceAndIsFullBeyondTheLastResolvedOne) {
  struct Case {
    int count, step, full, width;
  };
  // The mouse build's bar: 600 long, 614 full; the touch builds': 500 and 500.
  for (const Case& each : {Case{0, 100, 614, 0},
                           {5, 100, 614, 50},
                           {10, 100, 614, 100},
                           {35, 100, 614, 250},
                           {500, 100, 614, 600},
                           {501, 100, 614, 614},
                           {35, 83, 500, 207},
                           {501, 83, 500, 500}}) {
    EXPECT_EQ(HuntBar::fillWidth(each.count, kHuntToday, each.step, 6, each.full), each.width) << each.count;
  }
  // Eight thresholds: beyond the sixth the bar is full.
  const std::vector<int> eight = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(HuntBar::fillWidth(7, eight, 75, 6, 614), 614);
  // Without thresholds a count of 7 leaves the bar empty, not full.
  EXPECT_EQ(HuntBar::fillWidth(7, {}, 75, 6, 614), 0);
}

class RevealerCostTest : public ModelTest {
 protected:
  RevealerCostTest() {
    putGrid("RevealerSystem_RevealerConfig",
            {"id", "Revealer_Cost", "Revealer_CashType", "Revealer_ItemCost", "Revealer_TopCount"}, {{1, 10, 2, 1, 2}});
    putGrid("TimeEvent_TimeEvent", {"id", "Event", "Type", "Time1", "Time2"}, {{22, 22, 1, 75, 0}});
  }
  static Msg20241 charged(int type, int cost) {
    Msg20241 reply;
    reply.moneyType = static_cast<std::uint32_t>(type);
    reply.moneyCost = static_cast<std::uint32_t>(cost);
    return reply;
  }
};

TEST_F(RevealerCostTest, GiftGoldIsSpentFirstAndOnlyWholeDraws) {
  const auto window = rt::make<RevealerWin>();
  struct Case {
    int type, cost;
    double gold, giftGold, silver;
    double goldAfter, giftAfter, silverAfter;
  };
  // Type 2 pays in whole draws of 10, the table's cost: 25 takes only 20, so 30 gift gold leaves
  // 10. In the second case the 15 gift gold goes first and gold pays the other 5. Type 1 takes
  // silver and stops at 0 when 500 is charged to 300; type 3 changes no balance.
  for (const Case& each : {Case{2, 25, 0, 30, 0, 0, 10, 0},
                           {2, 20, 100, 15, 0, 95, 0, 0},
                           {1, 500, 0, 0, 300, 0, 0, 0},
                           {3, 500, 7, 7, 7, 7, 7, 7}}) {
    // All three balances are set anew, because the role and the window outlive each case.
    role()->gold = each.gold, role()->giftGold = each.giftGold, role()->silver = each.silver;
    window->cost(charged(each.type, each.cost));
    EXPECT_EQ(role()->gold(), each.goldAfter) << each.cost;
    EXPECT_EQ(role()->giftGold(), each.giftAfter) << each.cost;
    EXPECT_EQ(role()->silver(), each.silverAfter) << each.cost;
  }
}

TEST_F(RevealerCostTest, TokensCountAsTenGoldAndTheRewardTimeIsAClock) {
  role()->gold = 0, role()->giftGold = 0;
  EXPECT_EQ(RevealerWin::money(), 0);
  EXPECT_EQ(RevealerWin::tokenText(0), " x 0");
  EXPECT_EQ(RevealerWin::tokenText(12), "<font color='#00FF00'> x 12</font>");
  // The table's Time1 of 75 is split at sixty into 1 and 15, each padded to two digits.
  EXPECT_EQ(RevealerWin::rewardTimeText(), "01 : 15");
}

TEST(RevealerMessagesTest, TheReadersTakeTheirWholeBodies) {
  // A find of another player whose type came as 0x8005: negative, so neither listed nor announced.
  DataStream find;
  find.writeInt(7), find.writeInt(9);
  find.writeShort(0x8005);
  // The 4 is the name's length in bytes: two characters of two bytes each follow.
  for (const std::int64_t word : {200001, 1101, 4}) find.writeInt(word);
  find.writeShort('A'), find.writeShort('B');
  // The last four words are the inner list's length, 3, and its items 2001, 2 and 5.
  for (const std::int64_t word : {60, 0, 3, 1, 2, 0, 0, 1, 8, 3, 2001, 2, 5}) find.writeInt(word);
  find.setPosition(0);
  expectReadsExactly(find, [](DataStream& stream) {
    const auto push = wire::read<revealer::Msg30221>(stream);
    EXPECT_LT(push.msgType, 0);
    EXPECT_EQ(push.baseCharacter->roleName, "AB");
    EXPECT_EQ(push.bonusList.at(0).list.at(2), 5);
  });
  // A counter reply with an empty day list counts 0 today.
  const DataStream counters = wordStream({7, 9, 1, 1, 1, 137, 0});
  expectReadsExactly(counters,
                     [](DataStream& stream) { EXPECT_EQ(wire::read<revealer::Msg20249>(stream).today(), 0); });
  EXPECT_EQ(revealer::Msg10249::cretaMsg(1, 0)->contentData.length(), 16u);
  EXPECT_EQ(revealer::Msg10241::createMsg(10)->contentData.length(), 12u);
}

}  // namespace
}  // namespace kesra::test

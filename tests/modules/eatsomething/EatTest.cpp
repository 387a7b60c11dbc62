/*
 * Checks how a feeding result is read and how a food's progress is worked out for display. The
 * first part parses word lists in which a count or an amount may be absent; the second puts a
 * small upgrade table in place and passes foods made by hand to EatWin.
 */
#include "data/model/ModelTest.h"
#include "modules/eatsomething/model/EatMessages.h"
#include "modules/eatsomething/view/EatWin.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using eatsomething::EatResult;
using eatsomething::EatWin;

// The unsigned form of a 32-bit word of -1.
constexpr std::int64_t kEatAbsent = 4294967295;

TEST(EatResultTest, AbsentCountsAndAmountsReadAsZero) {
  // Free feedings absent; silver -1; gold 2^32; a refund of 4294967295; a changed count of 4294967295.
  const DataStream body = wordStream({7, 9, 0, kEatAbsent, -1, -1, 0, 1, kEatAbsent, kEatAbsent, 0, 5, kEatAbsent,
                                      /* gift gold */ 12, 0, /* powers */ 1, 11, 900, 900});
  // The absent food count must give an empty list and let reading go on, or the gift gold of 12
  // and the power of 900 behind it would be lost.
  expectReadsExactly(body, [](DataStream& stream) {
    const auto result = wire::read<EatResult>(stream);
    EXPECT_EQ(result.freeNum, 0);
    EXPECT_EQ(result.yinbi, 0);
    EXPECT_EQ(result.jinbi, 4294967296.0);
    EXPECT_EQ(result.changNum, 0);
    EXPECT_EQ(result.randomBonusType, 5);
    EXPECT_TRUE(result.foods.empty());
    EXPECT_EQ(result.giftGold, 12);
    EXPECT_EQ(result.totalPower, 900u);
  });
  const DataStream win = wordStream({7, 9, 0, 2, 100, 0, 0, 0, 1, 0, 0, 3, 1, /* food */ 9, 9, 3, 500, 0, 0, 0, 0, 0});
  expectReadsExactly(win, [](DataStream& stream) {
    const auto result = wire::read<EatResult>(stream);
    ASSERT_EQ(result.foods.size(), 1u);
    EXPECT_EQ(result.foods[0]->foodsID, 9);
    EXPECT_EQ(result.foods[0]->bonusType, 3);
  });
}

class EatDisplayTest : public ModelTest {
 protected:
  // PropertyUpgarade_Cost holds running totals, not steps: level 2 of type 4 spans 100 to 400
  // experience, so it takes 300 to pass.
  EatDisplayTest() {
    putGrid(
        "FoodSystem_PropertyUpgradeConfig",
        {"Property_Type", "Property_Lv", "Property_Desc", "Property_Name", "PropertyUpgarade_Cost", "Property_Value"},
        {{4, 1, "生命", "生命", 0, 50},
         {4, 2, "生命", "生命", 100, 100},
         {4, 3, "生命", "生命", 400, 150},
         {19, 1, "减伤", "减伤", 0, 1000},
         {19, 2, "减伤", "减伤", 300, 2000}},
        2);
  }
  static FoodDataVO food(int id, int level, double experience) {
    FoodDataVO made;
    made.foodsID = id, made.foodsLv = level, made.foodsExp = experience;
    return made;
  }
};

TEST_F(EatDisplayTest, TheBarShowsTheShareOfTheLevelAndTheTopIsFull) {
  // (250 - 100) / (400 - 100) is 50 percent. At 399 the share is 99.67 and is cut down, not
  // rounded up to 100.
  EXPECT_EQ(EatWin::backExpCloading(food(4, 2, 250)), 50);
  EXPECT_EQ(EatWin::backExpCloading(food(4, 2, 399)), 99);
  EXPECT_EQ(EatWin::backExpCloading(food(4, 3, 400)), 99) << "the top level";
  auto rate = food(19, 1, 150);
  EatWin::fillDisplay(rate);
  // The table's 1000 and 2000 for type 19 are shown as 1 and 2.
  EXPECT_EQ(rate.prop, 1);
  EXPECT_EQ(rate.nextProp, 2);
  EXPECT_EQ(rate.lvExp, 300);
  auto top = food(4, 3, 400);
  EatWin::fillDisplay(top);
  // With no row after level 3 there is nothing left to gain, so the next value repeats the present
  // one.
  EXPECT_EQ(top.lvExp, 0);
  EXPECT_EQ(top.nextProp, top.prop);
}

}  // namespace
}  // namespace kesra::test

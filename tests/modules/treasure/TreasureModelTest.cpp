/*
 * Checks what a treasure upgrade costs, when an activity window shows and how two workshop replies
 * are read. The fixture fills the item and compound tables; a test puts stacks into the shared bag
 * and money on the role, and WorkshopRecipes works out from them which rows apply and how many
 * pieces are at hand. The window check takes the opening time and the current time as arguments
 * and so needs no clock.
 */
#include <cmath>

#include "data/model/ModelTest.h"
#include "data/model/goods/GoodsVO.h"
#include "modules/treasure/model/ActivityWindow.h"
#include "modules/treasure/model/TreasureMessages.h"
#include "modules/treasure/model/WorkshopRecipes.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using namespace treasure;

constexpr int kStone = 60, kChip = 61, kSourceBlade = 62;

rt::Ref<GoodDataVO> workshopStack(int id, int itemID, int count) {
  // Goes through the bag's own reader instead of setting fields, so the ten words must keep its
  // order: the count is the sixth.
  DataStream body = wordStream({id, itemID, 0, 0, 0, count, 0, 0, 0, 0});
  return GoodsVO::readGoodDataVO(body);
}

class WorkshopCost : public ModelTest {
 protected:
  WorkshopCost() {
    putGrid("ItemSystem_Item", {"Item_Id", "Item_Name", "Item_Type", "Stack_Limit", "Item_Quality"},
            {{kStone, "Stone", 3, 99, 2}, {kChip, "Chip", 3, 99, 1}, {kSourceBlade, "Blade", 3, 99, 2}});
    // The rows are out of order on purpose, to show that the result is sorted by id. "61,3" means
    // that three chips replace one stone.
    putGrid(CompoundRow::kSheet,
            {"id", "ItemId1", "Type", "ProductItemId", "ItemId2", "ItemCount2", "AlternateItemId2", "MoneyType2",
             "MoneyCount2"},
            {{3, kSourceBlade, 7, 63, kStone, 3, "61,3", 2, 5},
             {1, kSourceBlade, 1, 63, kStone, 3, "61,3", 2, 10},
             {2, kSourceBlade, 2, 63, kStone, 3, "61,3", 2, 10},
             {4, kSourceBlade, 4, 64, 0, 0, "", 1, 300}});
  }
  void hold(int id, int itemID, int count) { GoodsVO::getInstance()->addGoods(workshopStack(id, itemID, count)); }
};

TEST_F(WorkshopCost, TheAlternateCountsByItsRatioAndAPickedMaterialIsNotCounted) {
  hold(1, kChip, 7);
  const auto rows = WorkshopRecipes::levelUpRows(kSourceBlade);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, 1) << "by id: item row, gold row, discount row";
  EXPECT_EQ(rows[2].type, CompoundRow::kDiscount);
  EXPECT_EQ(WorkshopRecipes::piecesAvailable(rows[0]), 2) << "seven chips, three to a stone";
  hold(2, kStone, 3);
  // Three stones plus the two that seven chips make; the seventh chip is left over.
  EXPECT_EQ(WorkshopRecipes::piecesAvailable(rows[0]), 5);
  // A stone that is itself the treasure picked in the bag is not its own material.
  EXPECT_EQ(WorkshopRecipes::piecesAvailable(rows[0], kStone), 4);
  EXPECT_TRUE(WorkshopRecipes::canLevelUp(kSourceBlade));
  EXPECT_FALSE(WorkshopRecipes::canLevelUp(63));
}

TEST_F(WorkshopCost, MoneyIsSilverOrGoldWithGiftGoldAndTheCostTextIsColouredByPieces) {
  role()->silver = 40, role()->gold = 7, role()->giftGold = 3;
  std::vector<CompoundRow> rows;
  // The row comes back as a pointer alongside the rows passed in, so keep that vector alive and
  // unchanged while the pointer is used.
  const CompoundRow* advance = WorkshopRecipes::advanceRow(kSourceBlade, rows);
  ASSERT_NE(advance, nullptr);
  // Tells what the role owns, not whether it is enough: the row asks for 300.
  EXPECT_EQ(WorkshopRecipes::moneyAvailable(*advance), 40);
  EXPECT_STREQ(WorkshopRecipes::currencyName(*advance), "沙银");
  const auto gold = WorkshopRecipes::levelUpRows(kSourceBlade)[1];
  // Gold and gift gold are spent as one purse: 7 + 3.
  EXPECT_EQ(WorkshopRecipes::moneyAvailable(gold), 10);
  EXPECT_STREQ(WorkshopRecipes::currencyName(gold), "金币");
  // The row needs three stones, so three pieces turn the text green and two turn it red.
  EXPECT_THAT(WorkshopRecipes::costText(gold, 3), testing::HasSubstr("#10F019'>数量：3/3"));
  EXPECT_THAT(WorkshopRecipes::costText(gold, 2), testing::HasSubstr("#FF0000'>数量：2/3"));
}

TEST_F(WorkshopCost, AnActivityWindowShowsStrictlyWithinItsBoundsAndLeavesUnknownKindsAlone) {
  constexpr double kDay = 86'400'000, kOpened = 1'000 * kDay;
  struct Case {
    const char* time;
    double now;
    std::optional<bool> shows;
  };
  // Kind 1 counts days from the opening, with the opening as day 1: "1:1,8" runs from the opening
  // to 7 days later, and both end points are outside. Kind 2 takes written dates, and one that
  // cannot be read shows nothing. An unknown kind gives no answer at all, which the caller can
  // tell from false.
  for (const auto& [time, now, shows] : std::vector<Case>{
           {"0", 0, true},
           {"1:1,8", kOpened, false},
           {"1:1,8", kOpened + 1, true},
           {"1:1,8", kOpened + 7 * kDay - 1, true},
           {"1:1,8", kOpened + 7 * kDay, false},
           {"2:19700101000000,19700101000000", kOpened, false},
           {"2:junk,19700101000000", kOpened, false},
           {"3:1,2", kOpened, std::nullopt},
       }) {
    EXPECT_EQ(activityWindowShows(time, kOpened, now), shows) << time << " at " << now;
  }
}

TEST_F(WorkshopCost, ATreasureReplyIsReadWholeOrNotAtAll) {
  const DataStream body = wordStream({0, 7, 2, 1, 9110, 1, 1, 5, 9110, 0, 0, 0, 0, 0, 0, 0, 0});
  // The reader gets a new message on each call, so a failed reading leaves nothing behind for the
  // next.
  expectReadsExactly(body, [](DataStream& stream) { rt::make<Msg20306>()->readMsg20306(stream); });
  const DataStream compound = wordStream({0, 7, 0, 0, 9111, 100011, 1, 0, 40, 0, 9, 0, 3, 0});
  expectReadsExactly(compound, [](DataStream& stream) { rt::make<Msg20305>()->readMsg20305(stream); });
}

}  // namespace
}  // namespace kesra::test

/*
 * Checks how readData turns a map of cells, or another record, into a typed record. The cases
 * cover conversion of cells, defaults for missing ones, fields whose names differ from their
 * columns, and copying. No fixture or sheet is involved, since the cells are passed in directly.
 */
#include <cmath>

#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "support/AppTest.h"

namespace kesra::test {
namespace {

TEST(SheetRecordTest, CellsAreConvertedToTheirFieldsTypes) {
  // Numbers are cut towards zero, so -7.9 becomes -7. Text that is not one number, like "1,2",
  // gives 0, as does a missing cell.
  const auto item = ItemVO::readData(
      rt::ValueMap{{"Item_Level", "12"}, {"Sell_Price", -7.9}, {"SubType", "1,2"}, {"Item_Icon", 300}});
  EXPECT_EQ(item->Item_Level, 12);
  EXPECT_EQ(item->Sell_Price, -7);
  EXPECT_EQ(item->SubType, 0);
  EXPECT_EQ(item->Item_Flag, 0);
  EXPECT_EQ(item->Item_Icon, "300");
  EXPECT_EQ(item->Item_Produce, "");

  EXPECT_EQ(UpgradeExpVO::readData(rt::ValueMap{{"Exp", 5e9}})->Exp, 5e9);
  // Exp is a floating-point field: it holds values beyond 32 bits, and a missing cell makes it
  // NaN, not 0. An empty map still gives a record, while an empty value gives null.
  EXPECT_TRUE(std::isnan(UpgradeExpVO::readData(rt::ValueMap())->Exp));
  EXPECT_FALSE(ItemVO::readData({}));
}

TEST(SheetRecordTest, RenamedAndDerivedFieldsAreFilled) {
  // Button31 lands in chatFlag, while Button81 keeps its name.
  const auto buttons = SceneButtonVO::readData(rt::ValueMap{{"SceneID", 7}, {"Button31", 2}, {"Button81", 1}});
  EXPECT_EQ(std::tuple(buttons->SceneId, buttons->chatFlag, buttons->Button81), std::tuple(7, 2, 1));

  // The empty piece is kept, so later pieces do not change position.
  EXPECT_THAT(PropertyTempVO::readData(rt::ValueMap{{"ValueList", "5,,20"}})->getValueList,
              testing::ElementsAre("5", "", "20"));

  const rt::Ref<PartnerShopVO> offer = PartnerShopVO::readData(rt::ValueMap{{"partner_Name", "Ada"}});
  // The declared type is the base, but the object created is the extended one.
  EXPECT_TRUE(offer.is<PartnerShopExtVO>());
  EXPECT_EQ(offer->partner_Name, "Ada");
}

TEST(SheetRecordTest, ARecordReadFromAnotherIsAnIndependentCopy) {
  const auto task = MissionTempVO::readData(rt::ValueMap{{"Mission_Name", "Set sail"}});
  const auto copy = MissionTempVO::readData(task);
  task->Mission_Name = "Stay";
  EXPECT_EQ(copy->Mission_Name, "Set sail");
}

TEST(SheetRecordTest, AVipRecordAnswersItsFieldsByName) {
  const auto vip = VipConfigVO::readData(rt::ValueMap{{"Vip_Lv", 3}, {"IslandHP", 1}});
  // valueOf reads the current field, so a value assigned after reading is found. IslandHP is not
  // answered even though the row had that cell.
  vip->ThroughTrials_CountLimit = 4;
  EXPECT_EQ(vip->valueOf("Vip_Lv"), 3);
  EXPECT_EQ(vip->valueOf("ThroughTrials_CountLimit"), 4);
  EXPECT_EQ(vip->valueOf("IslandHP"), std::nullopt);
}

}  // namespace
}  // namespace kesra::test

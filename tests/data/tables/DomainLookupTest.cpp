/*
 * Checks the lookups of XMLHelper and ConfigVO that turn sheet rows into records, prices, labels
 * and settings. Each test installs the small grids it needs under their sheet names, calls the
 * lookup and compares fields or the order of the answer. Some lookups also read the role object in
 * the model locator, which a test puts there itself. Missing rows are as much the subject as found
 * ones: depending on the lookup they give null, an empty list, a fallback value, a reported fault
 * or an exception.
 */
#include "data/model/ClientConfigVO.h"
#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/CaptureSheets.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/RevealerSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DomainLookupTest : public AppTest {
 protected:
  // Registers a fresh role and returns the same shared object, so a test can change its level or
  // VIP level later and the lookups see the change.
  static rt::Ref<CMD_MSG_ROLE_DATA> logIn() {
    auto character = rt::make<CMD_MSG_ROLE_DATA>();
    ModelLocator::getInstance()->setVO("ROLE_DATA", character, true);
    return character;
  }

  // Copies one field out of every record in list order, so a matcher checks content and order
  // together. Each entry is dereferenced, so the list must hold no null.
  template <class Record, class Field>
  static std::vector<Field> column(const XMLHelper::Records<Record>& records, Field Record::*field) {
    std::vector<Field> values;
    for (const auto& record : records) values.push_back((*record).*field);
    return values;
  }
};

TEST_F(DomainLookupTest, EquipmentIsCompletedAndPricedByQualityTypeAndNextLevel) {
  putGrid("Equipmentystem_Equipment", {"Quality", "Id", "Equipment_Name", "Equipment_Type", "HP_Increase"},
          {{2, 500, "Cutlass", 3, 40}}, 2);
  // The cost row belongs to the level being bought: a piece at level 9 pays the price listed for
  // level 10.
  putGrid("Equipmentystem_LvUpCost", {"Quality", "Equipment_Type", "Lv", "Cost_CashTpye", "Cost_Cash"},
          {{2, 3, 10, 1, 3e9}}, 3);
  // The unknown piece never gets a quality, so its item id 500 alone finds no row. It stands first
  // in the merged list to show that a miss does not stop the pieces after it.
  const auto unknown = rt::make<EquipVO>(), cutlass = rt::make<EquipVO>();
  unknown->equipItemId = cutlass->equipItemId = 500;
  cutlass->quality = 2;

  EXPECT_FALSE(XMLHelper::mergetOneEquipServerAndLocal(unknown));
  XMLHelper::mergeServerDataAndLocalData({unknown, cutlass});
  EXPECT_EQ(cutlass->Item_Name(), "Cutlass");
  EXPECT_EQ(cutlass->HP_Increase, 40);

  cutlass->level = 9;
  XMLHelper::getEquipStrongCost(cutlass);
  EXPECT_EQ(std::pair(cutlass->needMoneyType, cutlass->needMoney), std::pair(1, 3e9)) << "a price may pass 32 bits";
  // There is no row for level 11, so type and price go back to zero instead of keeping the 1 and
  // 3e9 from the call before.
  cutlass->level = 10;
  XMLHelper::getEquipStrongCost(cutlass);
  EXPECT_EQ(std::pair(cutlass->needMoneyType, cutlass->needMoney), std::pair(0, 0.0));
}

// Rows with subtype 1 are shown in thousandths as percentages, cut rather than rounded: 12345
// becomes 12.345 and then "12.3", while 123456 keeps its dot as "123.". Subtype 0 shows the plain
// numbers.
TEST_F(DomainLookupTest, PropertyLabelsCutPercentagesToFourCharacters) {
  putGrid("PropSystem_PropertyTemp", {"Prop_ID", "Prop_SubType", "Value_Max", "Prop_Desc"},
          {{1, 1, 100000, "Crit"}, {2, 0, 80, "HP"}});
  // Property 3 has no row. Its fault must be announced before the loop reaches that case, whose
  // name, value and maximum all become the placeholder text.
  expectFault("PropSystem_PropertyTemp 3");
  const struct {
    int id, value;
    const char* label;
  } cases[] = {{1, 1500, "Crit 1.5%/100%"},
               {1, 12345, "Crit 12.3%/100%"},
               {1, 123456, "Crit 123.%/100%"},
               {2, 35, "HP 35/80"},
               {3, 35, "无数据 无数据/无数据"}};
  for (const auto& [id, value, label] : cases) {
    // The lookup writes its results into the record it is given, so each case starts with a new
    // one.
    const auto prop = rt::make<ExtPropertyTempVO>();
    prop->Prop_ID = id;
    prop->value = value;
    XMLHelper::getPropsLabel(std::vector{prop});
    EXPECT_EQ(prop->Prop_Desc + " " + prop->valueNum + "/" + prop->valueMaxStr, label);
  }
}

TEST_F(DomainLookupTest, ItemsAreFoundByTheirIdCellAndMadeIntoGoods) {
  // Mast has key 6 but item id 60, which lets the test tell a search by key from a search by the
  // Item_Id cell.
  putGrid("ItemSystem_Item", {"Key", "Item_Id", "Item_Name", "Item_Type"}, {{5, 5, "Rope", 1}, {6, 60, "Mast", 1}});
  putGrid("ItemSystem_ItemElement", {"Id", "Product_ItemID"}, {{5, 60}});
  // Item 5 leads to product 60 through the element sheet, and 60 is then matched with the Item_Id
  // cell, giving Mast.
  EXPECT_EQ(rt::toText(XMLHelper::getMergeLaterItem(5)["Item_Name"]), "Mast");
  EXPECT_FALSE(XMLHelper::getMergeLaterItem(60));
  EXPECT_EQ(XMLHelper::backGoodsVO(5)->name, "Rope");
  // Id 0 still yields a goods object, only with an empty name, so it can be dereferenced.
  EXPECT_EQ(XMLHelper::backGoodsVO(0)->name, "");

  expectFault("ItemSystem_Item 6");
  // 6 exists as a key but not as an item id, so nothing is found and the miss is both reported and
  // logged.
  EXPECT_FALSE(XMLHelper::getItemVO(6));
  EXPECT_TRUE(logged("在Item表里没有找到ItemId6"));
}

TEST_F(DomainLookupTest, ColoursAndFilterListsKeepTheirOwnOrdersAndFallbacks) {
  // A colour code may be text or a number. The digits are read as hexadecimal either way, so the
  // cell 336699 means 0x336699.
  putGrid("ItemSystem_ItemsColor", {"Quality", "Color_Code"}, {{1, "00FF7f"}, {2, 336699}});
  EXPECT_EQ(XMLHelper::getColorByQuality(1), 0x00FF7Fu);
  EXPECT_EQ(XMLHelper::getColorByQuality(2), 0x336699u);
  // A quality without a row falls back to white here, but to 0 in the partner variant.
  EXPECT_EQ(XMLHelper::getColorByQuality(0), 0xFFFFFFu);
  EXPECT_EQ(XMLHelper::getColorByQualityByPartner(0), 0u);

  putGrid("PropSystem_PropColor", {"PropQuality"}, {{2}, {10}, {1}});
  // These records come in the text order of their keys, where "10" stands before "2".
  EXPECT_THAT(column(XMLHelper::getValueColorList(), &PropColorVO::PropQuality), ElementsAre(1, 10, 2));

  const auto labels = [](const std::vector<XMLHelper::FilterEntry>& entries) {
    std::string text;
    for (const auto& entry : entries) text += entry.type + ":" + entry.label + " ";
    return text;
  };
  // Both sheets get the same rows, so the differences between the two lists come from the lookups.
  // Both sort by number, 2 before 10, but only the first list starts with an entry for everything.
  for (const char* sheet : {"ItemSystem_CowryLevelList", "ItemSystem_SynthesisList"}) {
    putGrid(sheet, {"Value", "Item_LvName"}, {{10, "ten"}, {2, "two"}});
  }
  EXPECT_EQ(labels(XMLHelper::getTelmLevelList()), "l:全部 l:two l:ten ");
  EXPECT_EQ(labels(XMLHelper::getStoneLevelList()), "ll:two ll:ten ");
}

// A missing partner gives null from getRoleImg but raises NullError from getPartnerObj, so callers
// of the latter cannot test its result for null.
TEST_F(DomainLookupTest, OnlyGetPartnerObjRaisesAndExperienceStepsBackOnce) {
  putGrid("MonsterSystem_PartnerTemp", {"Partner_ID", "Partner_Name"}, {{1012, "Ada"}});
  EXPECT_EQ(XMLHelper::getPartnerObj(1012)->Partner_Name, "Ada");
  EXPECT_FALSE(XMLHelper::getRoleImg(77));
  EXPECT_THROW(XMLHelper::getPartnerObj(77), rt::NullError);

  putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, {{1, 0}, {2, 100}});
  // Level 3 is past the end of the sheet and takes the row of level 2. Level 4 steps back to 3,
  // which is missing too, so it ends in null and a fault.
  EXPECT_EQ(XMLHelper::getExpVO(3)->Level, 2);
  expectFault("MonsterSystem_UpgradeExp");
  EXPECT_FALSE(XMLHelper::getExpVO(4));
}

TEST_F(DomainLookupTest, VipRightsOpenAtTheirLowestLevel) {
  // The rows are out of order on purpose: the lowest level that grants a right must be found by
  // level, not by position.
  putGrid("VipSystem_VipConfig", {"Vip_Lv", "Batch_Revealer", "PirateShip_Reform"},
          {{3, 1, 2}, {0, 0, 0}, {2, 1, 2}, {1, 0, 2}});
  // A level above the highest row is answered with the highest row, so 15 gives 3, while a
  // negative level gives null.
  EXPECT_EQ(XMLHelper::getVipConfig(15)->Vip_Lv, 3);
  EXPECT_FALSE(XMLHelper::getVipConfig(-1));
  EXPECT_EQ(XMLHelper::getVipLevelByKey("Batch_Revealer"), 2);
  // The cells of this column hold 2, which getVipLevelByKey does not count as a right, hence -1.
  // getVipOpen does accept it and finds level 1.
  EXPECT_EQ(XMLHelper::getVipLevelByKey("PirateShip_Reform"), -1);
  EXPECT_EQ(XMLHelper::getVipOpen("PirateShip_Reform")->Vip_Lv, 1);
  EXPECT_FALSE(XMLHelper::getVipOpen("Normal_Dinner"));

  // Without a role in the locator the right counts as closed. At VIP level 2, the first level that
  // has it, it opens.
  EXPECT_EQ(XMLHelper::checkIsOpenByType("Batch_Revealer"), 0);
  logIn()->VIPlevel = 2;
  EXPECT_EQ(XMLHelper::checkIsOpenByType("Batch_Revealer"), 1);

  putGrid("VipSystem_Vip_InterestDesc", {"Vip_LvType", "id", "Vip_Get_Type"}, {{"B", 10, 3}, {"A", 9, 1}});
  // The Vip_Get_Type column fills the field Vip_GetType, and the list does not follow the sheet:
  // row A, 9 comes before row B, 10.
  EXPECT_THAT(column(XMLHelper::getVip_InterestDescVOList(), &Vip_InterestDescVO::Vip_GetType), ElementsAre(1, 3));
}

TEST_F(DomainLookupTest, MenuFeaturesOpenByLevelAndTheirMapIsBuiltOnce) {
  putGrid("ScriptSystem_MainMenuTemp", {"flag_ID", "MainMenu", "flag_lv"}, {{4, "背包", 30}, {5, "背包", 1}});
  const auto character = logIn();
  // The required level is inclusive: flag 4 needs 30, so 29 is refused and 30 is enough.
  character->level = 29;
  EXPECT_FALSE(XMLHelper::getFlagIsOpen(4));
  character->level = 30;
  EXPECT_TRUE(XMLHelper::getFlagIsOpen(4));

  const auto map = XMLHelper::getMainMenuTempVO();
  // Emptying the sheet after the first call shows that the second call returns the map already
  // built and does not read the sheet again.
  putGrid("ScriptSystem_MainMenuTemp", {"flag_ID"}, {});
  EXPECT_EQ(XMLHelper::getMainMenuTempVO(), map);
  // Two rows share this menu name, and the later one, flag 5, holds the entry.
  EXPECT_EQ(map->get("背包").cast<MainMenuTempVO>()->flag_ID, 5);
}

// Bands include both ends, so purchase 5 still costs 10 and 6 costs 20. Purchase 10 lies in the
// bands 6 to 10 and 10 to 10, and the later one wins with 99. Purchase 11 lies in none and gives
// null.
TEST_F(DomainLookupTest, APurchaseCostsTheLastBandOfItsSystemThatCoversIt) {
  putGrid("CostConfig_CostConfig", {"CostSystem", "MinTime", "MaxTime", "Price"},
          {{4, 1, 5, 10}, {4, 6, 10, 20}, {4, 10, 10, 99}, {1, 1, 20, 1}, {5, 1, 20, 5}, {8, 1, 20, 8}}, 2);
  for (const auto& [purchase, price] : {std::pair(1, 10), {5, 10}, {6, 20}, {10, 99}}) {
    EXPECT_EQ(XMLHelper::getRobCostConfigData(purchase)->Price, price) << purchase;
  }
  EXPECT_FALSE(XMLHelper::getRobCostConfigData(11));
  // Purchase 2 is covered in every system, so the price shows which one a lookup reads: 1, 5 or 8.
  EXPECT_EQ(XMLHelper::getCostConfigData(2)->Price, 1);
  EXPECT_EQ(XMLHelper::getRobResCostConfigData(2)->Price, 5);
  EXPECT_EQ(XMLHelper::getRansomCostConfigData(2)->Price, 8);
}

TEST_F(DomainLookupTest, ACombinationWithoutARowNeverBorrowsAnotherRow) {
  putGrid("Broadcasting_Broadcasting",
          {"Broadcasting_HostType", "Broadcasting_Type", "Action_SubType", "Mail_Title", "OneSelf_Msg"},
          {{2, 1, 1, -1, "caught"}, {2, 1, 2, -1, "was caught"}, {5, 1, -1, -1, "idle"}}, 3);
  // One call gathers the rows of both subtypes, and the OneSelf_Msg column fills the field
  // Sussese_Msg.
  EXPECT_THAT(column(XMLHelper::getEnslaveMessageVO(1), &EnslaveMessageVO::Sussese_Msg),
              ElementsAre("caught", "was caught"));
  EXPECT_THAT(XMLHelper::getEnslaveMessageVO(6), IsEmpty());
  EXPECT_EQ(XMLHelper::getOnHookTipBroadcasting({5, 1, -1, -1})->OneSelf_Msg, "idle");
  // The arguments follow the first four columns. Host type 5 has a row, but not with type 9, so
  // the answer is null and not the nearest row.
  EXPECT_FALSE(XMLHelper::getOnHookTipBroadcasting({5, 9, -1, -1}));
}

TEST_F(DomainLookupTest, ARequirementTipShowsAmountsWhereTheConditionHasOne) {
  putGrid("MssionSystem_MissionConditionTemp", {"MissionCondition_Id", "MissionCondition_Descript"},
          {{8001, "Level"}, {26002, "Win[0] of [0]"}, {17, "Clear [0]"}});
  // Conditions are separated by semicolons, each an id and an amount. Without a placeholder the
  // amount is appended, as in "Level 30"; otherwise only the first [0] is replaced, as for 26002.
  // Id 99 has no row and gives no line, and of the three entries for 17 just one does, with its
  // placeholder left in.
  EXPECT_THAT(XMLHelper::getMissionConditionTempDescript("8001:30;26002:3;17:1001;99:1;17;17:1:2"),
              ElementsAre("需求：", "    Level 30", "    Win 3 of [0]", "    Clear [0]"));
}

TEST_F(DomainLookupTest, ListsLeaveOutHiddenRowsAndLooksUnlockUpToTheFirstGap) {
  putGrid("RevealerSystem_RevealerBonus", {"id", "Bonus_Type", "Count"}, {{10, 2, 500}, {2, 1, 7}, {9, 3, 50}});
  // The row with Bonus_Type 1 is left out, and the others come by numeric id, 9 before 10.
  EXPECT_THAT(column(XMLHelper::getRevealerBonusArray(), &RevealerBonusVO::Count), ElementsAre(50, 500));
  putGrid("BattleSystem_InstanceMessage", {"Stage_ID", "Instance_Difficulty"}, {{1, -1}, {2, 0}});
  // A difficulty of -1 hides a stage, while 0 is an ordinary value.
  EXPECT_THAT(column(XMLHelper::getInstanceMessage(), &InstanceMessageVO::Stage_ID), ElementsAre(2));

  // Id 3 is missing, so counting stops after id 2: even level 99 gets two looks, although the row
  // with id 4 asks for only 20.
  putGrid("PirateShipSystem_PirateShipImage", {"id", "PirateShip_Level"}, {{1, 1}, {2, 5}, {4, 20}});
  for (const auto& [level, looks] : {std::pair(0, 0), {4, 1}, {5, 2}, {99, 2}}) {
    EXPECT_EQ(XMLHelper::getPirateShapeLength(level), looks) << level;
  }
}

TEST_F(DomainLookupTest, SoundAddressesFollowTheSettingAndStrengtheningSettingsAreKept) {
  clientConfig()->assetsurl = "http://assets.test/";
  EXPECT_EQ(ConfigVO::getFightSoundPath(), "http://assets.test/audios/partnerfight/");
  // The address from the client configuration serves only until this setting is filled; from then
  // on the setting wins.
  ConfigVO::ASSETS_URL() = "http://sounds.test/";
  EXPECT_EQ(ConfigVO::getFightMusicPath(), "http://sounds.test/audios/fightmusic/");

  putGrid("Equipmentystem_LvUpConfig", {"Once_CD"}, {{1500.5}});
  // The two records differ in type: the XMLHelper one cuts 1500.5 to an integer, the ConfigVO one
  // keeps the fraction and is the same object on every call.
  EXPECT_EQ(XMLHelper::getEquipLVConfigVO()->Once_CD, 1500);
  EXPECT_EQ(ConfigVO::getEquipLvUpConfigVO()->Once_CD, 1500.5);
  EXPECT_EQ(ConfigVO::getEquipLvUpConfigVO(), ConfigVO::getEquipLvUpConfigVO());
}

}  // namespace
}  // namespace kesra::test

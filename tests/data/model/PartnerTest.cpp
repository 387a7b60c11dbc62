/*
 * Checks how a partner's stats and power follow from its record, the tables, its equipment and the
 * player's role, and how the registries react to changes. A test puts its rows and role values,
 * recruits partners and reads the stats through statsOf; when something changes afterwards, it
 * tells CompanionData or EquipData, which bring the stats up to date and may show the change of
 * power. CompanionData, EquipData and the role are shared state, so loops that reuse them clear or
 * replace what the last round left. The closing tests follow the lists themselves: order,
 * duplicates, removal and conversion.
 */
#include <algorithm>
#include <map>

#include "ModelTest.h"
#include "data/model/ClientConfigVO.h"
#include "data/model/VOHelper.h"
#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/role/FoodDataVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Partners : public ModelTest {
 public:
  static rt::Ref<EquipVO> piece(int type, int quality = 1) {
    auto made = rt::make<EquipVO>();
    // The owner is fixed, so tests that register pieces recruit kMira first.
    made->partnerId = kMira;
    made->Equipment_Type = type;
    made->quality = quality;
    return made;
  }

  static rt::Ref<EquipVO> refined(int code) {
    const auto property = rt::make<ExtPropertyTempVO>();
    // Flat codes get 100 and the others 0.5, so one helper serves both kinds.
    property->propertyId = propertyOf(code);
    property->value = valueOf(code);
    const auto made = piece(EquipType::kWeapon);
    made->attrList = {property};
    return made;
  }

  /// The shell's second property, and the empty socket, must not count.
  static rt::Ref<EquipVO> withShell(int code) {
    const auto shell = rt::make<EquipInlay>();
    shell->propArr = {{propertyOf(code), valueOf(code)}, {propertyOf(PropType::kCrit), 1000}};
    const auto made = piece(EquipType::kWeapon);
    // Both sockets hold the same shell object; just the last value, 1 or 0, tells the used socket
    // from the empty one.
    made->stoneList = {{1, shell, 1}, {2, shell, 0}};
    return made;
  }

  static rt::Ref<FoodDataVO> food(int id, int level) {
    auto made = rt::make<FoodDataVO>();
    made->foodsID = id;
    made->foodsLv = level;
    return made;
  }

  static rt::Ref<CompanionVO> statsOf(int id) { return CompanionData::backCommonPartnerVO(id); }
  // The order is strength, technique, agility, HP, and the expected arrays below rely on it.
  static std::array<int, 4> primary(int id) {
    const auto stats = statsOf(id);
    return {stats->str, stats->tec, stats->agi, stats->hp};
  }
  static std::vector<int> idsOf(const PartnerList& partners) {
    std::vector<int> ids;
    for (const auto& partner : partners) ids.push_back(partner->id);
    return ids;
  }
};

// ---- Stats

TEST_F(Partners, APlainPartnersPowerIsHalfItsBase) {
  const auto record = recruit(kMira, kMiraTemplate);
  const auto mira = statsOf(kMira);
  EXPECT_THAT(primary(kMira), ElementsAre(90, 40, 20, 400));
  EXPECT_THAT((std::array{mira->phyAtc, mira->phyDef, mira->dexAtc, mira->dexDef, mira->speed}),
              ElementsAre(90, 62, 40, 28, 20));
  // 180 + 580 / 5 + 20 = 316, and half of it is 158. The 124 and 56 are twice the defences 62 and
  // 28. The half comes from the rates: 5000 points plus 1000 for the hit rate of 1, over 12000.
  EXPECT_EQ(record->power, (2 * 90 + (124 + 56 + 400) / 5 + 20) / 2);
  EXPECT_THAT((std::array{mira->currentExp, mira->nextExp}), ElementsAre(50, 200));
  EXPECT_EQ(mira->talentName, "Keen");
  EXPECT_EQ(mira->allSkill.at(1)->skillName, "Guard");
  EXPECT_THAT(shown, IsEmpty());
}

TEST_F(Partners, EachSourceHonoursItsOwnCodes) {
  struct Source {
    const char* name;
    std::vector<int> codes;
    void (*give)(int code, ExItemBaseVO& partner);
    // How often a flat property counts. The rank's goes in once before and once after the
    // percentages, so its 100 adds 200 to a partner without percentages.
    int flatFactor = 1;
  };
  const Source sources[] = {
      {"refining",
       {1, 2, 3, 4, 14, 15, 16, 17, 21, 22},
       [](int code, ExItemBaseVO&) { EquipData::addCompanionEquipVO({refined(code)}); }},
      {"shell",
       {5, 6, 7, 8, 14, 15, 16, 17, 21, 22},
       [](int code, ExItemBaseVO&) { EquipData::addCompanionEquipVO({withShell(code)}); }},
      {"set",
       {1, 2, 4, 18},
       [](int code, ExItemBaseVO&) {
         putGrid("Equipmentystem_Set", {"Quality", "Partner", "Two_equipment"}, {{1, kMiraTemplate, propertyOf(code)}},
                 2);
         EquipData::addCompanionEquipVO({piece(EquipType::kHead), piece(EquipType::kLegs)});
       }},
      {"treasure",
       {1, 2, 3, 4},
       [](int code, ExItemBaseVO& partner) {
         putGrid("ItemSystem_Item", {"Item_Id", "Item_Type", "Prop_ID"}, {{90, 9, propertyOf(code)}});
         partner.treasureArr = {{.itemID = 90}};
       }},
      {"rank",
       {1, 2, 3, 4, 18, 19},
       [](int code, ExItemBaseVO&) {
         putGrid("RankSystem_RankConfig", {"Rank", "Rank_Prop"}, {{1, propertyOf(code)}});
         role()->militaryRank = 1;
       },
       2},
      {"talent",
       {1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18, 19, 20, 21, 22},
       [](int code, ExItemBaseVO&) {
         putGrid("MonsterSystem_PartnerTemp", {"Partner_ID", "Partner_CommonAttackType", "Talent_ID"},
                 {{kMiraTemplate, 1, "0,7"}});
         putGrid("MonsterSystem_PartnerTalent", {"ID", "Talent_Type", "Talent_Value"}, {{7, code, valueOf(code)}});
       }},
  };

  // The record, the pieces and the rank are reset in each round, but the tables a source puts
  // stay. The talent source is therefore last: its rows belong to the template itself and would
  // add to the stats of any source after it.
  for (const Source& source : sources) {
    for (int code = 1; code <= 22; ++code) {
      CompanionData::removeExItemBaseVO(kMira);
      EquipData::companionEquipList().clear();
      role()->militaryRank = 0;
      source.give(code, *recruit(kMira, kMiraTemplate));

      // By code: the four primary stats, then the nine rates.
      std::map<int, double> expected = {{1, 90}, {2, 40}, {3, 20}, {4, 400}, {14, 0}, {15, 0}, {16, 0},
                                        {17, 0}, {18, 0}, {19, 0}, {20, 0},  {21, 1}, {22, 0}};
      // A code the source does not honour must leave the stats as they are. Otherwise codes 1 to 4
      // add to their stat, codes 5 to 8 raise the stat four codes lower by half, so code 5 takes
      // strength from 90 to 135, and codes from 14 add 0.5 to a rate.
      if (std::ranges::count(source.codes, code) > 0) {
        if (code <= 4) expected[code] += 100 * source.flatFactor;
        if (code > 4 && code <= 8) expected[code - 4] *= 1.5;
        if (code >= 14) expected[code] += 0.5;
      }
      const auto& s = *statsOf(kMira);
      const std::map<int, double> found = {{1, s.str},
                                           {2, s.tec},
                                           {3, s.agi},
                                           {4, s.hp},
                                           {14, s.critRate},
                                           {15, s.uprisingRate},
                                           {16, s.wreckRate},
                                           {17, s.parryRate},
                                           {18, s.hurtRate},
                                           {19, s.avoidRate},
                                           {20, s.convergingRate},
                                           {21, s.hitRate},
                                           {22, s.dodgeRate}};
      // Comparing the whole map also catches a code that changes the wrong stat.
      EXPECT_EQ(found, expected) << source.name << ", code " << code;
    }
  }
}

TEST_F(Partners, TheSourcesCombineInOrder) {
  putGrid("RankSystem_RankConfig", {"Rank", "Rank_Prop"}, {{1, "101,118,118,118"}});
  // The ids are slot times 1000 plus level: slot 1 at level 5 is 1005, slot 3 at level 10 is 3010.
  // The strengths 7 and 4.9 make 11.9, of which 11 counts.
  putGrid("GangjinSystem_GangjinTemp", {"ID", "Str_add", "Hp_add"}, {{1005, 7, 0}, {3010, 4.9, 25}});
  putGrid("FoodSystem_PropertyUpgradeConfig", {"Food", "Lv", "Property_Value"}, {{11, 3, 900}, {19, 1, 250}}, 2);
  role()->militaryRank = 1;
  // Food 9 at level 99 has no row in the table and adds nothing.
  role()->foodArr = {food(11, 3), food(19, 1), food(9, 99)};
  const auto record = recruit(kMira, kMiraTemplate);
  record->gangjinArr = {{kMira, 1, 5}, {kMira, 2, 0}, {kMira, 3, 10}};
  // The entry with item 0 stands for an empty slot. It is gone from the record once the stats are
  // built, which leaves one treasure.
  record->treasureArr = {{.slotID = 1, .itemID = 0}, {.slotID = 2, .itemID = 90}};

  const auto weapon = withShell(PropType::kStrengthPercent);
  weapon->attrList = {refined(14)->attrList[0], refined(14)->attrList[0], refined(21)->attrList[0],
                      refined(21)->attrList[0]};
  // Level 3 multiplies the increases: attack 10 + 3 * 2 = 16 takes 559 to 575, and HP gets 3 * 5 =
  // 15.
  weapon->level = 3;
  weapon->Phy_Atc = 10;
  weapon->PhyAtc_Increase = 2;
  weapon->HP_Increase = 5;
  weapon->Speed = 4;
  EquipData::addCompanionEquipVO({weapon});

  const auto mira = statsOf(kMira);
  // Strength: (floor((60 + 11) * 1.5) + 100 treasure + 100 rank) * 1.5 + 100 rank. HP: (200 + 25) * 2 + 15.
  EXPECT_THAT(primary(kMira), ElementsAre(559, 40, 20, 465));
  EXPECT_THAT((std::array{mira->phyAtc, mira->phyDef, mira->dexAtc, mira->speed}), ElementsAre(575, 391, 940, 24));
  // Two refined properties of 0.5 with the same code stop at 0.9, so crit is 0.9 and hit is 1 +
  // 0.9. The three from the rank have no such limit here and make 1.5.
  EXPECT_THAT((std::array{mira->critRate, mira->hitRate, mira->hurtRate}), ElementsAre(0.9, 1.9, 1.5));
  // Base 1880 + floor((782 + 56 + 465) / 5) + 24 = 2164; rate points 5000 + 900 + 1900 + 1500 + 3 = 9303.
  EXPECT_EQ(mira->power, 1677);
  // The treasure's 100 strength includes the shell's 50 %. So does the gangjin strength: floor(11
  // * 1.5) is 16, and 16 * 1.5 is 24.
  EXPECT_EQ(mira->backTreasureProp(PropType::kStrength), 150);
  EXPECT_THAT(mira->getGangjinBaseStrength(), ElementsAre(24, 0, 0, 50));
  EXPECT_EQ(record->treasureArr.size(), 1u);
  // The slot comes from the table row for type 9 and subtype 3, not from the 2 in the record.
  EXPECT_EQ(mira->treasureList.at(0)->slotID, 4);
}

TEST_F(Partners, OnlyTheLargestSetOfEachQualityCounts) {
  putGrid("Equipmentystem_Set", {"Quality", "Partner", "Two_equipment", "Four_equipment", "Six_equipment"},
          {{1, kMiraTemplate, "101", "102", "104,104"}, {2, kMiraTemplate, "101"}}, 2);
  recruit(kMira, kMiraTemplate);
  // Six of quality 1 give just the six-piece bonus, 104 twice, so HP rises by 200. Five give the
  // four-piece bonus, and the single piece of quality 2 gives nothing. Three and three give the
  // two-piece bonus of both qualities, 100 strength each.
  const std::pair<std::vector<int>, std::array<int, 4>> cases[] = {
      {{1, 1, 1, 1, 1, 1}, {90, 40, 20, 600}},
      {{1, 1, 1, 1, 1, 2}, {90, 140, 20, 400}},
      {{1, 2, 1, 2, 1, 2}, {290, 40, 20, 400}},
  };
  for (const auto& [qualities, expected] : cases) {
    EquipList pieces;
    for (int type = 1; type <= 6; ++type) pieces->push_back(piece(type, qualities[type - 1]));
    EquipData::addCompanionEquipVO(pieces);
    // The stats already exist after the first round, so the change has to be announced before they
    // are read again.
    CompanionData::changeCompanionVO(kMira, CompanionChange::EquipUpgrade);
    EXPECT_EQ(primary(kMira), expected);
  }
}

TEST_F(Partners, TrainingCountsTenPointsAndTheGrowthOfTheLastForTheMainCharacterAlone) {
  std::vector<rt::ValueList> points;
  for (int id = 1; id <= 12; ++id) {
    // Twelve points are learned but ten count, so the values 1 to 4 become 10 strength, 20
    // agility, 30 HP and 40 technique. The agility growth comes from point 12 alone: 60000 is 0.6,
    // and 20 * 1.6 = 32.
    points.push_back({id, kHeroTemplate, "7,8,9,10,5", "1,2,3,4,1", id * 5000});
    role()->practiceArr()->push_back(id);
  }
  putGrid("ExperienceSystem_ExperiencePoint",
          {"ExperiencePoint_ID", "Partner_ID", "ExperiencePoint_Type", "ExperiencePoint_Value", "Agi_add"}, points, 2);
  recruit(kHero, kHeroTemplate);
  recruit(kMira, kMiraTemplate);
  EXPECT_THAT(primary(kHero), ElementsAre(90 + 10, 40 + 40, 32 + 20, 400 + 30));
  EXPECT_THAT(primary(kMira), ElementsAre(90, 40, 20, 400));
}

TEST_F(Partners, AChangeOfPowerIsShownUnlessItIsSilentFood) {
  putGrid("FoodSystem_PropertyUpgradeConfig", {"Food", "Lv", "Property_Value"}, {{13, 1, 10}, {13, 2, 4}}, 2);
  const auto record = recruit(kMira, kMiraTemplate);
  statsOf(kMira);
  role()->foodArr = {food(13, 1)};
  // The closing 0 keeps this change quiet: the power goes from 158 to 163 and no text appears.
  CompanionData::changeCompanionVO(kMira, CompanionChange::Food, {}, 0);
  EXPECT_EQ(record->power, 163);
  role()->foodArr = {food(13, 2)};
  // Ten points of speed become four, so the power falls from 163 to 160 and -3 is shown. The
  // repeated call finds no difference and shows nothing.
  CompanionData::changeCompanionVO(kMira, CompanionChange::Food);
  CompanionData::changeCompanionVO(kMira, CompanionChange::Food);
  // At quality 2 the strength is 60 * 2 = 120, which takes the power from 160 to 194.
  CompanionData::changeCompanionVOQuality(kMira, 2);
  EXPECT_THAT(
      shown,
      ElementsAre(
          "<font color='#ffd700'><font color='#ff00'>Mira</font> 战斗力<font color='#ff0000'>-3</font></font>",
          "<font color='#ffd700'><font color='#3399ff'>Mira</font> 战斗力<font color='#12F019'>+34</font></font>"));
}

TEST_F(Partners, ThePlayersNameIsNoMarkupInAChangeOfPower) {
  role()->roleName = "<b>Ada";
  recruit(kHero, kHeroTemplate);
  // Takes the hero from level 2 to level 3, so the power changes and a text appears. For the hero
  // it carries the player's name, whose angle bracket has to arrive escaped.
  CompanionData::changeCompanionVO(kHero, CompanionChange::Experience, 300);
  EXPECT_THAT(shown, ElementsAre(testing::HasSubstr(">&lt;b&gt;Ada</font>")));
}

TEST_F(Partners, NoPartnerOutgrowsTheCharacter) {
  const auto mira = recruit(kMira, kMiraTemplate);
  mira->level = 3;
  mira->experience = 700;
  EXPECT_THAT(primary(kMira), ElementsAre(135, 60, 30, 600));
  EXPECT_EQ(mira->level, 3);
  // The character is at level 3, so the experience stops one short of the 600 for level 4: 599,
  // which is 299 into a level of 300.
  EXPECT_THAT((std::array{mira->experience, statsOf(kMira)->currentExp, statsOf(kMira)->nextExp}),
              ElementsAre(599, 299, 300));

  // Experience that comes later, far beyond the character's level, stops there too.
  role()->level = 2;
  CompanionData::changeCompanionVO(kMira, CompanionChange::Experience, 5000);
  EXPECT_EQ(mira->level, 2);
  EXPECT_EQ(mira->experience, 299);

  role()->level = 3;
  // The main character has no such limit. 700 reaches level 4, the last row, so there is no next
  // level and nextExp is -1; the role takes over the new level and experience.
  recruit(kHero, kHeroTemplate)->experience = 700;
  EXPECT_EQ(statsOf(kHero)->nextExp, -1);
  EXPECT_EQ(role()->level(), 4);
  EXPECT_EQ(role()->exp(), 700);
}

TEST_F(Partners, AnotherPlayersPartnerHasSumsButNoStats) {
  const auto other = OtherCompanionData::getInstance();
  const auto record = partnerRecord(kHero, kHeroTemplate);
  record->treasureArr = {{.itemID = 90}};
  record->power = 5;
  other->companionList = {record, partnerRecord(kMira, kMiraTemplate)};
  other->companionEquipData = {withShell(PropType::kStrengthPercent)};
  other->roleName = "Bo";

  other->setCompanionVO(kHero);
  // No partner in the list has the id 99, so the call leaves the data of the last valid partner in
  // place.
  other->setCompanionVO(99);
  EXPECT_EQ(other->companionData->name, "Bo");
  EXPECT_EQ(other->companionData->backTreasureProp(PropType::kStrength), 150);
  // The record's power of 5 is neither copied to this object nor overwritten by a computed one.
  EXPECT_EQ(other->companionData->power, 0);
  EXPECT_EQ(record->power, 5);
  other->setCompanionVO(kMira);
  EXPECT_EQ(other->companionData->name, "Mira");
}

// ---- The registry

TEST_F(Partners, AreListedByTemplateUntilTheLineupOpens) {
  recruit(kHero, 1003);
  recruit(2, 1010, 1);
  recruit(3, 999);
  recruit(4, 1020, 2)->quality = 2;
  recruit(5, 1030, 3)->level = 3;
  EXPECT_THAT(idsOf(CompanionData::exItemBaseVOList()), ElementsAre(3, kHero, 2, 4, 5));
  role()->level = 4;
  // The hero now comes first, then 4 with its higher quality and 5 with its higher level. Partner
  // 3, which is not in the lineup, has moved from first to last.
  EXPECT_THAT(idsOf(CompanionData::exItemBaseVOList()), ElementsAre(kHero, 4, 5, 2, 3));
  // Page 2 at three to a page holds the remaining two of the five partners; page 3 is past the end
  // and empty.
  EXPECT_THAT(idsOf(CompanionData::backCurrentExItemBaseVOList(2, 3)), ElementsAre(2, 3));
  EXPECT_THAT(CompanionData::backCurrentExItemBaseVOList(3, 3), IsEmpty());
}

TEST_F(Partners, EquipmentIsAskedForOncePerNewPartner) {
  overhear("Request_EquipVO");
  CompanionData::setExItemBaseVOList({partnerRecord(kHero, kHeroTemplate), partnerRecord(kMira, kMiraTemplate)});
  // kMira is already known, so her record is kept with the old template instead of 5, and
  // equipment is asked for partner 3 alone.
  CompanionData::setExItemBaseVOList({partnerRecord(kMira, 5), partnerRecord(3, kOttoTemplate)});
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_THAT(idsOf(notes[0].body.unbox<PartnerList>()), ElementsAre(kHero, kMira));
  EXPECT_THAT(idsOf(notes[1].body.unbox<PartnerList>()), ElementsAre(3));
  EXPECT_EQ(CompanionData::backItemId(kMira), kMiraTemplate);
}

TEST_F(Partners, OnlyASuccessfulDismissalRemovesThePartner) {
  recruit(kMira, kMiraTemplate);
  // Creates the stats first, so that the checks below can see them removed along with the record.
  statsOf(kMira);
  DataStream refused = wordStream({0, 7, 2, kMira, 0, 0});
  EXPECT_EQ(VOHelper::readDelInfo(refused).result, 2);
  EXPECT_EQ(role()->allGeneralArray().size(), 1u);

  DataStream granted = wordStream({0, 7, 0, kMira, 30, 0});
  // Reading the reply is what removes the partner: with result 0 it disappears from the registry,
  // the stats list and the role's list. The refusal above changed none of them.
  EXPECT_EQ(VOHelper::readDelInfo(granted).haogan, 30);
  EXPECT_EQ(CompanionData::backItemId(kMira), -1);
  EXPECT_THAT(CompanionData::companionVOList(), IsEmpty());
  EXPECT_TRUE(role()->allGeneralArray().empty());
}

TEST_F(Partners, TheWebBuildPlaysARiseOfTheLineupsPowerOnce) {
  std::vector<int> played;
  modelHooks().showPowerRise = {this, [&](int power) { played.push_back(power); }};
  const auto mira = recruit(kMira, kMiraTemplate, 1);
  // The aid's 1000 must stay out of the total, which the first check, 50, shows.
  recruit(3, kOttoTemplate, LineupSlot::kAid)->power = 1000;
  const auto totalAfter = [&](int power, int type = 0) {
    mira->power = power;
    CompanionData::showGeneralPower(type);
    return role()->fightTotal();
  };
  EXPECT_EQ(totalAfter(50), 50);
  clientConfig()->platform = Platform::kWeb;
  // In the web build a rise is handed to showPowerRise and the total stays at 50. The second call
  // with 80 plays nothing more. A fall to 40, or a call with type 1, writes the total directly and
  // plays nothing.
  EXPECT_EQ(totalAfter(80), 50);
  EXPECT_EQ(totalAfter(80), 50);
  EXPECT_EQ(totalAfter(40), 40);
  EXPECT_EQ(totalAfter(90, 1), 90);
  EXPECT_THAT(played, ElementsAre(80));
}

TEST_F(Partners, SharedExperienceReachesTheAidAndStopsAtTheGangjinCap) {
  putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, {{2, 100}, {120, 200}});
  putGrid("MonsterSystem_PartnerGrownType", {"Type", "Lv"}, {{1, 2}, {1, 120}}, 2);
  role()->level = 120;
  recruit(kHero, kHeroTemplate)->gangjinArr = {{kHero, 1, 3}, {kHero, 2, 0}, {kHero, 3, 10}};
  const auto aid = recruit(kMira, kMiraTemplate, LineupSlot::kAid);
  // The aid would come to 150 + 500 = 650 but stops at 200, the experience of level 120. The
  // hero's own experience stays at 150.
  CompanionData::changeGeneralExp(500);
  EXPECT_EQ(aid->experience, 200);
  EXPECT_EQ(aid->level, 120);
  EXPECT_EQ(CompanionData::getExItemBaseVOByID(kHero)->experience, 150);
}

TEST_F(Partners, ATreasureIsPutReplacedAndTakenOff) {
  const auto mira = recruit(kMira, kMiraTemplate);
  // The steps build on each other. Item 0 empties a slot and does nothing to an empty one; item 91
  // has no table row, so it is stored but adds no strength; item 90 then replaces it in slot 1.
  for (const auto [slot, item, count, strength] :
       {std::array{1, 0, 0, 90}, {1, 91, 1, 90}, {1, 90, 1, 190}, {2, 90, 2, 290}, {3, 0, 2, 290}, {1, 0, 1, 190}}) {
    CompanionData::changeCompanionTreasureArr(kMira, slot, item);
    EXPECT_EQ(std::ssize(mira->treasureArr), count);
    EXPECT_EQ(statsOf(kMira)->str, strength);
  }
}

TEST_F(Partners, AConversionStartsOverWithTheNewTemplatesPieces) {
  putGrid("Equipmentystem_Equipment", {"Quality", "ID", "Equipment_Type", "Phy_Atc"}, {{1, 77, 1, 5}}, 2);
  const auto record = recruit(kMira, kMiraTemplate, 1);
  EquipData::addCompanionEquipVO({piece(EquipType::kWeapon)});
  // Gives the role a total before the conversion, so the 0 at the end shows that it was reset.
  CompanionData::showGeneralPower();

  CompanionData::replaceCompanion(kMiraTemplate, kOttoTemplate, 1);
  EXPECT_EQ(record->personName, "Otto");
  // Back at level 1 the strength is 45, and the new template's weapon, piece 77, adds 5 attack.
  EXPECT_THAT((std::array{record->level, record->skillID, record->imageID, statsOf(kMira)->phyAtc}),
              ElementsAre(1, 6, 2011, 50));
  // The new power is (100 + 290 / 5 + 10) / 2 = 84, which is 74 below the former 158.
  EXPECT_THAT(shown, ElementsAre(testing::HasSubstr(">-74<")));
  EXPECT_EQ(role()->fightTotal(), 0);
}

TEST_F(Partners, ALearnedSkillIsListedOnceEvenBeforeTheStatsExist) {
  recruit(kHero, kHeroTemplate);
  CompanionData::roleSkillArr() = {5};
  // No stats exist for the hero yet. They are built afterwards from the list that already holds
  // skill 6, which must not add it a second time.
  CompanionData::upDataRoleSkillArr(6);
  EXPECT_EQ(statsOf(kHero)->allSkill.size(), 2u);
  EXPECT_THAT(CompanionData::roleSkillArr(), ElementsAre(5, 6));
}

// ---- Equipment

TEST_F(Partners, PiecesAreStoredInSlotOrderAndReplacedInPlace) {
  recruit(kMira, kMiraTemplate);
  EquipData::addCompanionEquipVO({piece(1), piece(2, 4), piece(2, 5), piece(3), piece(5), piece(6)});
  const EquipList held = EquipData::backCompanionEquipVO(kMira);
  std::vector<int> types;
  for (const auto& slot : held) types.push_back(slot->Equipment_Type);
  // The slots have a fixed order of types: 1, 6, 5, 2, 3 and last the one nobody fills here. An
  // empty slot holds a placeholder of type 0, so positions stay the same.
  EXPECT_THAT(types, ElementsAre(1, 6, 5, 2, 3, 0));
  // Two pieces of type 2 were given, with qualities 4 and 5; the later one holds the slot.
  EXPECT_EQ(held.at(3)->quality, 5);
  EXPECT_EQ(CompanionData::companionVOList().size(), 1u);

  EquipData::changeOneEquipVO(piece(EquipType::kShoes, 3));
  EquipData::changeOneEquipVO(piece(EquipType::kLegs, 3));
  // One of the two changes shows, as quality 3 in the third place. The empty last slot stays 0,
  // because a change replaces a held piece and does not fill an empty slot. `held` sees the new
  // piece, so it shares its contents with the registry.
  EXPECT_THAT(held.at(2)->equipQualityList, ElementsAre(1, 1, 3, 5, 1, 0));
  EXPECT_EQ(held.at(2)->monsterId, kMiraTemplate);
}

TEST_F(Partners, AListWithoutAWeaponStillBelongsToItsWearer) {
  recruit(kMira, kMiraTemplate);
  EquipData::addCompanionEquipVO({piece(EquipType::kHead, 1)});
  // The weapon slot is empty, so the owner has to be found from another piece. Otherwise this call
  // would add a second list for kMira instead of replacing the first.
  EquipData::addCompanionEquipVO({piece(EquipType::kHead, 2)});
  EXPECT_EQ(EquipData::companionEquipList().size(), 1u);
  EXPECT_EQ(EquipData::backCompanionEquipVO(kMira).at(3)->quality, 2);
}

}  // namespace
}  // namespace kesra::test

/*
 * Builds a small game world for the model tests and offers helpers for byte streams. The ModelTest
 * constructor puts the tables, then registers a role and a hook that catches shown texts; a test
 * adds partners with recruit, makes its changes and looks at the results, at `shown` or at
 * `notes`. A test that needs other rows puts a table of the same name again. wordStream and
 * expectReadsExactly serve the reader tests: one builds a body, the other checks that a reader
 * uses it up exactly.
 */
#pragma once

#include <string>
#include <vector>

#include "data/model/ModelHooks.h"
#include "data/model/ModelLocator.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/Wire.h"
#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {

/// A body of 32-bit words.
inline DataStream wordStream(const std::vector<std::int64_t>& words) {
  DataStream stream;
  // The 64-bit element type lets a test give 0xFFFFFFFF as well as -1; both end up as the same
  // four bytes.
  for (const std::int64_t word : words) stream.writeInt(word);
  // Rewound so that a reader can start at once. A test that wants to append has to move to the end
  // first.
  stream.setPosition(0);
  return stream;
}

/// `read` takes the whole body, and fails cleanly on every shorter one.
inline void expectReadsExactly(const DataStream& body, auto read) {
  DataStream whole(body.bytes());
  read(whole);
  EXPECT_EQ(whole.bytesAvailable(), 0u);
  for (std::size_t size = 0; size < body.length(); ++size) {
    // A new stream for each length, since a failed read may leave the position anywhere.
    DataStream cut(rt::ByteView(body.bytes()).first(size));
    EXPECT_THROW(read(cut), EndOfDataError) << "cut to " << size;
  }
}

/// A character of level 3 with a small table set. A partner of level n and quality 1 has the strength 45n, the
/// technique 20n, the agility 10n and the HP 200n.
class ModelTest : public AppTest {
 public:
  // The small numbers are ids of partners the player holds; the template numbers pick the table
  // rows they are built from.
  static constexpr int kHero = 1, kHeroTemplate = 1001;
  static constexpr int kMira = 2, kMiraTemplate = 1010;
  static constexpr int kOttoTemplate = 1011;
  /// The property 100 + c has the type c, and the value 100 when flat, else 50 %.
  static constexpr int propertyOf(int code) { return 100 + code; }
  // 50000 means 0.5, so the rates are counted in units of 1/100000.
  static constexpr int valueOf(int code) { return code <= 4 ? 100 : 50000; }

  ModelTest() {
    putPartnerTables();
    putItemTables();
    // Row 285 has level 4, one above the character's level 3, so a test can cross that border by
    // raising the role's level by one.
    putGrid("ScriptSystem_MainMenuTemp", {"flag_ID", "MainMenu_Type", "MainMenu", "flag_lv"},
            {{3, 2, "4", 0}, {5, 1, "海盗船", 0}, {16, 1, "背包", 0}, {285, 1, "布阵", 4}});

    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    role()->roleName = "Ada";
    role()->generalID = kHero;
    role()->level = 3;
    role()->flagBit = rt::make<BitArray>(rt::Bytes(2));
    // Collects the markup of shown texts in the order they come, so a test can also prove that
    // nothing was shown.
    modelHooks().showInfoTxt = {this, [this](const ModelHooks::InfoText& text) { shown.push_back(text.markup); }};
  }

  /// A record of level 2 and quality 1.
  static rt::Ref<ExItemBaseVO> partnerRecord(int id, int templateID, int lineupLocation = 0) {
    auto partner = rt::make<ExItemBaseVO>();
    partner->id = id;
    partner->itemid = partner->imageID = templateID;
    partner->lineupLocation = lineupLocation;
    partner->quality = 1;
    partner->level = 2;
    // Experience 150 lies between the 100 of level 2 and the 300 of level 3: 50 into the level,
    // which is 200 long.
    partner->experience = 150;
    return partner;
  }

  // Also registers the record with CompanionData. The returned reference is the registered record,
  // so a test can go on changing it or read values written back to it.
  static rt::Ref<ExItemBaseVO> recruit(int id, int templateID, int lineupLocation = 0) {
    auto partner = partnerRecord(id, templateID, lineupLocation);
    CompanionData::addExItemBaseVO(partner);
    return partner;
  }

  /// Adds every notification of that name to `notes`.
  void overhear(std::string_view name) {
    rt::facade().observe(name, {this, [this](const rt::Notification& note) { notes.push_back(note); }});
  }

  std::vector<std::string> shown;
  std::vector<rt::Notification> notes;

 private:
  static void putPartnerTables() {
    putGrid("MonsterSystem_PartnerTemp",
            {"Partner_ID", "Partner_Name", "Partner_CommonAttackType", "PartnerSkill_List", "Talent_Desc",
             "Talent_Name", "Partner_Icon64", "Default_Skill", "Default_SkinID", "Weapon"},
            {{kHeroTemplate, "Captain", 1},
             {kMiraTemplate, "Mira", 1, "5,6", "Keen", "Sees far", "mira64"},
             {kOttoTemplate, "Otto", 1, "6", "", "", "otto64", 6, 2011, 77}});
    putGrid("MonsterSystem_MonsterSkillTemp", {"Skill_ID", "Skill_Name", "SkillBuff_Desc"},
            {{5, "Slash", "Cuts"}, {6, "Guard", "Blocks"}});
    putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, {{1, 0}, {2, 100}, {3, 300}, {4, 600}});
    std::vector<rt::ValueList> bases;
    for (int level = 1; level <= 4; ++level)
      bases.push_back({1, level, 30 * level, 20 * level, 10 * level, 100 * level});
    putGrid("MonsterSystem_PartnerGrownType",
            {"Type", "Lv", "Strength_Base", "Technique_Base", "Agility_Base", "HP_Base"}, bases, 2);
    // Growth multiplies the base in units of 1/100000: strength 30n * 1.5 gives 45n, and HP 100n *
    // 2 gives 200n.
    putGrid("MonsterSystem_PartnerGrowthRate",
            {"Partner_ID", "Quality", "Strength_Grown", "Technique_Grown", "Agility_Grown", "HP_Grown"},
            {{kHeroTemplate, 1, 150000, 100000, 100000, 200000},
             {kMiraTemplate, 1, 150000, 100000, 100000, 200000},
             {kMiraTemplate, 2, 200000, 100000, 100000, 200000},
             {kOttoTemplate, 1, 150000, 100000, 100000, 200000}},
            2);
    putGrid("MonsterSystem_PartnerColor", {"Quality", "Quality_Color"}, {{1, "00FF00"}, {2, "3399FF"}});
    // Empty, so that worn pieces give no set bonus until a test puts rows of its own.
    putSheet("Equipmentystem_Set", {}, {});
  }

  static void putItemTables() {
    std::vector<rt::ValueList> properties;
    for (int code = 1; code <= 22; ++code) properties.push_back({propertyOf(code), code, valueOf(code)});
    putGrid("PropSystem_PropertyTemp", {"Prop_ID", "Prop_Type", "Value_Max"}, properties);
    // Item 90 is the one with a property, propertyOf(1), so wearing it as a treasure adds 100
    // strength.
    putGrid("ItemSystem_Item",
            {"Item_Id", "Item_Name", "Item_Type", "Stack_Limit", "Item_Quality", "SubType", "Prop_ID"},
            {{50, "Rope", 1, 10, 2}, {51, "Map", 7, 10, 0}, {90, "Blade", 9, 1, 2, 3, propertyOf(1)}});
    putGrid("ItemSystem_ItemsColor", {"Quality", "Color_Code"}, {{2, "00CC00"}});
    putGrid("ItemSystem_AncientEquipTypeList", {"SubType", "Item_Name"}, {{3, "Sword"}});
    // Type 9 with subtype 3, as item 90 has them, leads to slot 4.
    putGrid("AncientEquipmentSystem_AncientEquipSlotData", {"Type", "SubType", "id"}, {{9, 3, 4}}, 2);
  }
};

}  // namespace kesra::test

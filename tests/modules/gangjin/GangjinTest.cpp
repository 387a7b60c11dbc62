/*
 * Checks the gangjin requests, the replies and the tip texts for style 3 against small tables
 * built in memory. A reply applies itself while it is constructed: a success writes its amounts
 * into the role record and updates the partner's entry, and getTips then gives the text for the
 * player. The tip helper combines the level table with those entries to say what a level costs,
 * adds and unlocks. The role record and CompanionData are shared state, which the tests seed and
 * read back directly.
 */
#include "data/model/ModelLocator.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "modules/gangjin/model/GangjinMessages.h"
#include "modules/gangjin/model/TipsAutoDealHelper.h"
#include "support/AppTest.h"
#include "support/Hex.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using namespace gangjin;
using testing::ElementsAre;

/// The main character and one partner, with a level table of style 3.
class Gangjin : public AppTest {
 protected:
  // Ids of the two partners that are held. They differ from the template ids 1001 and 1010, which
  // lead to the names and growth rows.
  static constexpr int kHero = 1, kMate = 2;

  Gangjin() {
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    role()->flagBit = rt::make<BitArray>(rt::Bytes(64));
    role()->generalID = kHero;
    role()->roleType = 1001;
    role()->tupo = 30;
    role()->silver = 1000;
    putGrid("ScriptSystem_MainMenuTemp", {"flag_ID", "MainMenu_Type", "MainMenu", "flag_lv"}, {{285, 1, "布阵", 4}});
    putGrid("MonsterSystem_PartnerTemp", {"Partner_ID", "Partner_Name", "Partner_CommonAttackType"},
            {{1001, "船长", 1}, {1010, "米拉", 1}});
    putGrid("MonsterSystem_PartnerGrownType",
            {"Type", "Lv", "Strength_Base", "Technique_Base", "Agility_Base", "HP_Base"}, {{1, 1, 30, 20, 10, 100}}, 2);
    putGrid("MonsterSystem_PartnerColor", {"Quality", "Quality_Color"}, {{1, "00FF00"}});
    putGrid("MonsterSystem_PartnerGrowthRate",
            {"Partner_ID", "Quality", "Strength_Grown", "Technique_Grown", "Agility_Grown", "HP_Grown"},
            {{1001, 1, 100000, 100000, 100000, 100000}, {1010, 1, 100000, 100000, 100000, 100000}}, 2);
    putGrid("GangjinSystem_GangjinConfig", {"ID", "Gangjin1_EffectLv", "Gangjin2_EffectLv", "Gangjin3_EffectLv"},
            {{1, 10, 10, 10}});
    std::vector<rt::ValueList> rows;
    // Amounts grow evenly with the level, so expected texts can be worked out by hand: level 2
    // costs 20 points and 400 silver and adds 10 strength. Levels 2 and 3 carry a skill
    // description, level 5 the condition 1:5, and level 10 an empty condition with a partner
    // effect. Other levels have the condition -1.
    for (int level = 1; level <= 10; ++level) {
      rows.push_back({3000 + level, "金刚罡劲", level, 100 * level, 10 * level, 200 * level, 5 * level, 4 * level,
                      3 * level, 50 * level, level == 2 ? "斩击" : "", level == 3 ? "铁壁" : "",
                      level == 5    ? "1:5"
                      : level == 10 ? ""
                                    : "-1",
                      level == 10 ? "3" : ""});
    }
    // Values are matched to these names by position, so the rows built above must keep the same
    // order.
    putGrid("GangjinSystem_GangjinTemp",
            {"ID", "Gangjin_Name", "Gangjin_Lv", "LvCost_Experience", "Cost_Tupo", "Cost_Shayin", "Str_add", "Agi_add",
             "Tech_add", "Hp_add", "Gangjin_BuffDesc", "deGangjin_BuffDesc", "LvOpen_Condition", "Partner_Effect"},
            rows);
    for (const auto& [id, templateID] : {std::pair{kHero, 1001}, std::pair{kMate, 1010}}) {
      auto partner = rt::make<ExItemBaseVO>();
      partner->id = id;
      partner->itemid = partner->imageID = templateID;
      // Level 1 and quality 1 are the only keys that the growth and colour tables above contain.
      partner->level = partner->quality = 1;
      CompanionData::addExItemBaseVO(partner);
    }
  }

  // Each number becomes one 32-bit word. An amount of 64 bits therefore takes two list items, low
  // word first, as in 480, 0.
  static rt::Ref<MessageVO> reply(int id, const std::vector<std::uint32_t>& words) {
    auto message = rt::make<MessageVO>(id);
    for (const auto word : words) wire::write(message->contentData, word);
    return message;
  }
  // Gives the partner's own list and not a copy, so a test can seed entries through it. The id
  // must be one that the constructor added.
  static GangjinList& entriesOf(int id) { return CompanionData::getExItemBaseVOByID(id)->gangjinArr; }
  static rt::Value table() { return XMLHelper::getData("GangjinSystem_GangjinTemp"); }
};

TEST_F(Gangjin, RequestsNameThePartnerAndTheStyle) {
  EXPECT_EQ(Msg10357::createMsg(2, 3)->contentData.bytes(), hex("00000000 00000000 02000000 03000000"));
  EXPECT_EQ(Msg10358::createMsg(2, 1)->contentData.bytes(), hex("00000000 00000000 02000000 01000000"));
  // Words are little-endian: 5000 is 0x1388 and appears as 88130000. Two zero words lead each
  // request, followed by the partner and the style.
  EXPECT_EQ(Msg10359::createMsg(2, 3, 5000)->contentData.bytes(), hex("00000000 00000000 02000000 03000000 88130000"));
}

TEST_F(Gangjin, AConversionMakesTheFirstEntryAndLaterUpdatesIt) {
  // After two leading words come the partner, the style and the result, where 1 means success. The
  // remaining practice takes two words and the entry's new experience one.
  const Msg20359 first(reply(20359, {0, 9, kMate, 3, 1, 480, 0, 120}));
  EXPECT_EQ(first.getTips(), "历练转换成功！");
  EXPECT_EQ(role()->practice(), 480);
  ASSERT_EQ(entriesOf(kMate).size(), 1u);
  EXPECT_EQ(entriesOf(kMate).at(0).exp, 120);

  const Msg20357 levelUp(reply(20357, {0, 9, kMate, 3, 1, 900, 0, 480, 0, 25, 0}));
  EXPECT_EQ(role()->silver(), 900);
  EXPECT_EQ(role()->tupo(), 25);
  // The reply names no level. The entry is raised by one from 0, and its 120 experience is
  // cleared.
  EXPECT_EQ(entriesOf(kMate).at(0).level, 1);
  EXPECT_EQ(entriesOf(kMate).at(0).exp, 0);
  // 5 is the strength that the level 1 row adds, so the partner's bonus follows the entry at once.
  EXPECT_EQ(CompanionData::backCommonPartnerVO(kMate)->gangjinStr(), 5);

  const Msg20358 reset(reply(20358, {0, 9, kMate, 3, 1, 500, 0, 30, 0, 950, 0, 77, 0, 6, 0}));
  EXPECT_EQ(reset.getTips(), "重置成功！");
  EXPECT_EQ(role()->gold(), 77);
  EXPECT_EQ(role()->giftGold(), 6);
  ASSERT_EQ(entriesOf(kMate).size(), 1u) << "the entry stays";
  EXPECT_EQ(entriesOf(kMate).at(0).level, 0);

  // This conversion finds the entry that the reset left at level 0 and updates it instead of
  // adding a second one.
  const Msg20359 again(reply(20359, {0, 9, kMate, 3, 1, 400, 0, 60}));
  ASSERT_EQ(entriesOf(kMate).size(), 1u);
  EXPECT_EQ(entriesOf(kMate).at(0).exp, 60);
}

TEST_F(Gangjin, TheTopLevelStaysTheTop) {
  // The entry holds partner, style, level and experience. Level 10 is the table's last, so the
  // success below clears the 40 experience but cannot raise the level.
  entriesOf(kMate)->push_back({kMate, 3, 10, 40});
  const Msg20357 levelUp(reply(20357, {0, 9, kMate, 3, 1, 900, 0, 480, 0, 25, 0}));
  EXPECT_EQ(entriesOf(kMate).at(0).level, 10);
  EXPECT_EQ(entriesOf(kMate).at(0).exp, 0);
}

TEST_F(Gangjin, AFailureChangesNothingAndSaysWhatTheTableSays) {
  const struct {
    int id;
    std::uint32_t result;
    std::string_view tip;
  } failures[] = {{20357, 9, "突破点不足 ！"},
                  {20357, 0, ""},
                  {20358, 4, "罡劲不存在  ！"},
                  {20358, 5, "vip等级不足  ！"},
                  {20358, 7, ""},
                  {20359, 6, "您已升至顶级 ！"},
                  {20359, 8, ""}};
  for (const auto& [id, result, tip] : failures) {
    // The body ends with the result word. A failure has to be recognised before the amounts are
    // read, otherwise these messages would throw.
    const auto message = reply(id, {0, 9, kMate, 3, result});
    // The text is compared after the temporary message is gone, so getTips must not return text
    // stored inside the message. Results without a text of their own give an empty one.
    const std::string_view said = id == 20357   ? Msg20357(message).getTips()
                                  : id == 20358 ? Msg20358(message).getTips()
                                                : Msg20359(message).getTips();
    EXPECT_EQ(said, tip) << id << " " << result;
  }
  EXPECT_TRUE(entriesOf(kMate).empty());
  EXPECT_EQ(role()->silver(), 1000);
}

TEST_F(Gangjin, AShortSuccessChangesNothing) {
  // The new silver, 900, is complete in this body, but the points are missing. All fields have to
  // be read before the first one is applied, or the silver would already have changed.
  EXPECT_THROW(Msg20357(reply(20357, {0, 9, kMate, 3, 1, 900, 0, 480})), EndOfDataError);
  EXPECT_EQ(role()->silver(), 1000);
  EXPECT_THROW(Msg20359(reply(20359, {0, 9, kMate})), EndOfDataError);
}

TEST_F(Gangjin, ASuccessForAPartnerNotHeldChangesOnlyTheCharacter) {
  // Partner 99 is not held. The practice belongs to the character and is still updated, while the
  // entry has nowhere to go.
  const Msg20359 conversion(reply(20359, {0, 9, 99, 3, 1, 480, 0, 120}));
  EXPECT_EQ(role()->practice(), 480);
  EXPECT_TRUE(entriesOf(kMate).empty());
}

TEST_F(Gangjin, ALevelTipComparesWithTheLevelBelowAndMarksWhatIsReached) {
  // The partner stands at level 2, so the skills of levels 1 and 2 count as learned and that of
  // level 3 does not.
  entriesOf(kMate)->push_back({kMate, 3, 2, 0});
  const GangjinList& entries = entriesOf(kMate);
  EXPECT_THAT(
      TipsAutoDealHelper::getAutoTextArray(table(), 3, 1, &entries, kMate),
      ElementsAre(" <font color='#00FFFF'><strong>LV1.金刚罡罡劲</strong></font>",
                  " <font color='#00FF00'>需要突破点：10</font>", " <font color='#00FF00'>需要沙银数：200</font>",
                  "基础力量：0&nbsp;&nbsp;&nbsp;&nbsp;>&nbsp;&nbsp;&nbsp;&nbsp; <font color='#00FF00'>5</font>",
                  "基础敏捷：0&nbsp;&nbsp;&nbsp;&nbsp;>&nbsp;&nbsp;&nbsp;&nbsp; <font color='#00FF00'>4</font>",
                  "基础技巧：0&nbsp;&nbsp;&nbsp;&nbsp;>&nbsp;&nbsp;&nbsp;&nbsp; <font color='#00FF00'>3</font>",
                  "基础血量：0&nbsp;&nbsp;&nbsp;&nbsp;>&nbsp;&nbsp;&nbsp;&nbsp; <font color='#00FF00'>50</font>"))
      << "point 1 with no mastery: its condition is -1";

  const auto second = TipsAutoDealHelper::getAutoTextArray(table(), 3, 2, &entries, kMate);
  // Seven lines are fixed: the title, two costs and four attributes. Level 2 adds a heading and a
  // description for its skill.
  ASSERT_EQ(second.size(), 9u);
  EXPECT_EQ(second[3], "基础力量：5&nbsp;&nbsp;&nbsp;&nbsp;>&nbsp;&nbsp;&nbsp;&nbsp; <font color='#00FF00'>10</font>");
  EXPECT_EQ(second[7], " <font color='#00FFFF'>【金刚战斗技巧】</font><font color='#00FF00'>习得</font>");
  EXPECT_EQ(second[8], "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;斩击");
  EXPECT_EQ(TipsAutoDealHelper::getAutoTextArray(table(), 3, 3, &entries, kMate)[7],
            " <font color='#00FFFF'>【金刚防守技巧】</font><font color='#FF0000'>未习得</font>");
}

TEST_F(Gangjin, TheLevelCapLinesAreTheMainCharactersOnly) {
  // Level 5 names itself after the colon, which is also no number: both tests pass, for the main character.
  const auto hero = TipsAutoDealHelper::getAutoTextArray(table(), 3, 5, nullptr, kHero);
  ASSERT_EQ(hero.size(), 11u);
  EXPECT_EQ(hero[7], " <font color='#FFFF00'>【等级上限突破】</font><font color='#FF0000'>未习得</font>");
  EXPECT_EQ(hero[8], "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;可以使全员的等级上限提升5级");
  EXPECT_EQ(hero[9], " <font color='#00FFFF'>【金刚罡专精】</font><font color='#FF0000'>未习得</font>");
  EXPECT_EQ(hero[10], "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;可将金刚罡罡劲突破至顶级");
  // The partner gets one heading and its description fewer than the main character, 9 lines in
  // place of 11.
  EXPECT_EQ(TipsAutoDealHelper::getAutoTextArray(table(), 3, 5, nullptr, kMate).size(), 9u);

  // The top level: an empty condition passes the mastery test only, and the aura shows.
  const auto top = TipsAutoDealHelper::getAutoTextArray(table(), 3, 10, nullptr, kHero);
  ASSERT_EQ(top.size(), 11u);
  // The left value is level 9's strength, 9 times 5, and the right one is level 10's.
  EXPECT_EQ(top[3], "基础力量：45&nbsp;&nbsp;&nbsp;&nbsp;>&nbsp;&nbsp;&nbsp;&nbsp; <font color='#00FF00'>50</font>");
  EXPECT_EQ(top[7], " <font color='#FFFF00'>【罡劲可见】</font><font color='#FF0000'>未习得</font>");
  EXPECT_EQ(top[9], " <font color='#00FFFF'>【金刚罡专精】</font><font color='#FF0000'>未习得</font>");
}

TEST_F(Gangjin, ATipOfEveryLineFitsTheTipWindowWithNothingCutOff) {
  for (const auto& [column, text] :
       {std::pair{"Gangjin_BuffDesc", "斩击"}, {"deGangjin_BuffDesc", "铁壁"}, {"Partner_Effect", "3"}}) {
    // The change reaches the stored table through the returned value, so the call below sees it.
    // Level 5 then has all five optional pairs: 7 fixed lines plus 10 make 17.
    table()["3005"].map().set(column, text);
  }
  const auto lines = TipsAutoDealHelper::getAutoTextArray(table(), 3, 5, nullptr, kHero);
  ASSERT_EQ(lines.size(), 17u);
  // A tip that just fits the limit is returned unchanged.
  EXPECT_EQ(TipsAutoDealHelper::fitLines(lines, 17), lines);

  // With room for 13, each of the five pairs is joined into one line, which makes 7 plus 5.
  const auto fitted = TipsAutoDealHelper::fitLines(lines, 13);
  ASSERT_EQ(fitted.size(), 12u);
  EXPECT_EQ(std::vector(fitted.begin(), fitted.begin() + 7), std::vector(lines.begin(), lines.begin() + 7));
  for (std::size_t i = 7; i < fitted.size(); ++i) {
    EXPECT_EQ(fitted[i], lines[2 * i - 7] + "<br>" + lines[2 * i - 6]) << "heading and description " << i;
  }
}

TEST_F(Gangjin, EqualPointsAreEnough) {
  // Level 2 costs 20 points and 400 silver. The points match exactly and show green, while the
  // silver is one short and shows red.
  role()->tupo = 20;
  role()->silver = 399;
  const auto lines = TipsAutoDealHelper::getAutoTextArray(table(), 3, 2, nullptr, kMate);
  EXPECT_EQ(lines[1], " <font color='#00FF00'>需要突破点：20</font>");
  EXPECT_EQ(lines[2], " <font color='#FF0000'>需要沙银数：400</font>");
}

}  // namespace
}  // namespace kesra::test

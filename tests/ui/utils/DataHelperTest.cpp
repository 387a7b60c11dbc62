/*
 * Tests the helpers that format times, judge conditions, search table rows, parse texts and
 * animations, and start a payment. Tests put small tables in place with putGrid() and change the
 * role that the fixture stores in the ModelLocator, because the helpers take their data from there
 * and not from arguments alone. Order matters within a test: a row, role value or chapter list
 * must be in place before the helper that reads it is called.
 */
#include "ui/utils/DataHelper.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/stage/CMD_CHARACTER_CHAPTER.h"
#include "data/model/tips/TextObjVO.h"
#include "mdata/Wire.h"
#include "res/native/PlatInfoVO.h"
#include "runtime/codec/Xml.h"
#include "runtime/host/ChannelStandIn.h"
#include "support/AppTest.h"
#include "support/Tables.h"
#include "ui/utils/AnimationVO.h"

namespace kesra::test {
namespace {

class DataHelperTest : public AppTest {
 protected:
  // The role is stored first and then named through role(). The name "Ada" comes back in the story
  // text and in the payment arguments.
  DataHelperTest() {
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    role()->roleName = "Ada";
  }
};

TEST_F(DataHelperTest, DurationsRoundToSecondsAndMomentsAreLocal) {
  // Rounding comes before the split into units: 86'399'500 ms rounds up to 86'400 seconds and so
  // becomes a full day. In the same way -500 still rounds to zero, while -501 falls to -1 second
  // and gives an empty text.
  const std::pair<double, const char*> durations[] = {{0, "00:00:00"},
                                                      {-500, "00:00:00"},
                                                      {-501, ""},
                                                      {86'399'000, "23:59:59"},
                                                      {86'399'500, "1 天 00:00:00"},
                                                      {90'062'000, "1 天 01:01:02"}};
  for (const auto& [ms, text] : durations) EXPECT_EQ(DataHelper::convetTimeNumToString(ms), text) << ms;

  // The moment is 21:05:03 in UTC, so the expected values hold in a zone eight hours ahead of it.
  // The date has no leading zeros and ends in a space.
  const double earlyOnTheFifthOfMarch = 1'393'967'103'000;  // Still the fourth in UTC.
  EXPECT_EQ(DataHelper::formatTime(earlyOnTheFifthOfMarch), "2014-3-5 ");
  EXPECT_EQ(DataHelper::formatMtime(earlyOnTheFifthOfMarch), "05:05:03");
}

TEST_F(DataHelperTest, ConditionsAreWordedAndJudgedByTheirType) {
  putGrid("MssionSystem_MissionConditionTemp",
          {"MissionCondition_Id", "MissionCondition_Type", "MissionCondition_Value", "MissionCondition_Descript"},
          {{801, 8, "", "Level"}, {170, 17, "103", "Reef"}, {330, 33, "1", "Quality"}});
  // Entries are id:value pairs separated by commas, and the entry "0" is skipped. Type 8 adds the
  // required value to its description, type 17 shows the description alone, and two spaces
  // separate the results.
  EXPECT_EQ(DataHelper::getConditionStr("801:30,0,170:5"), "Level:30  Reef");

  role()->level = 30;
  // An empty string and "0" ask for nothing and are met. Level 30 meets 801:30, so the bound is
  // inclusive.
  for (const char* met : {"", "0", "801:30,0"}) EXPECT_TRUE(DataHelper::judgeEnterConditions(met)) << met;
  expectFault("MissionConditionTemp 9");
  // One unmet entry fails the whole string: 801:1 holds, but 170:1 does not while no chapter list
  // is stored. Id 9 has no row, which raises the expected fault and counts as unmet.
  for (const char* unmet : {"801:31", "801:1,170:1", "330:0", "9:1"}) {
    EXPECT_FALSE(DataHelper::judgeEnterConditions(unmet)) << unmet;
  }

  DataStream progress;
  // After the first three numbers comes a count of 2 with the pairs 105:4 and 103:1, then a count
  // of 1 with the pair 901:2. The levels arrive as 105, 103 and end up in ascending order in
  // levelArray.
  wire::Writer{progress}(7, 1, 0, 2, 105, 4, 103, 1, 1, 901, 2);
  // Writing leaves the position at the end, so it must go back to the start before reading.
  progress.setPosition(0);
  const auto chapter = CMD_CHARACTER_CHAPTER::readData(progress);
  EXPECT_THAT(chapter->levelArray, testing::ElementsAre(103, 105));
  EXPECT_EQ(std::pair(chapter->tgLevelCount[105], chapter->tgCloneCount[901]), std::pair(4, 2));
  ModelLocator::getInstance()->setVO("CMD_CHARACTER_CHAPTER_LIST", rt::Value::of(DataHelper::Chapters{chapter}));
  // The same string failed above. Condition 170 has 103 in its value column, and the chapter now
  // stored contains level 103.
  EXPECT_TRUE(DataHelper::judgeEnterConditions("801:1,170:1"));
}

TEST_F(DataHelperTest, TheNextRankAndTrainingStepMustExistAndBePaidFor) {
  putGrid("RankSystem_RankConfig", {"Rank_ID", "Prestige"}, {{0, 0}, {1, 100}, {2, 500}});
  // The price is that of the following rank: from rank 0 it is the 100 of rank 1, and exactly 100
  // is enough. Rank 2 is the last row, so no amount of exploit lifts it further.
  const struct {
    int rank;
    double exploit;
    bool canRise;
  } cases[] = {{0, 99, false}, {0, 100, true}, {1, 500, true}, {2, 9999, false}};
  for (const auto& [rank, exploit, canRise] : cases) {
    role()->militaryRank = rank;
    role()->exploit = exploit;
    EXPECT_EQ(DataHelper::checkRankUpgrade(), canRise) << rank << " " << exploit;
  }

  // The role starts before step 1, whose cost is 20. Once practiceNum is 1 there is no row for
  // step 2, and even 9999 does not help.
  putGrid("ExperienceSystem_ExperiencePoint", {"ExperiencePoint_ID", "Cost"}, {{1, 20}});
  EXPECT_FALSE(DataHelper::checkPractice(19));
  EXPECT_TRUE(DataHelper::checkPractice(20));
  role()->practiceNum = 1;
  EXPECT_FALSE(DataHelper::checkPractice(9999));
}

TEST_F(DataHelperTest, GroupsInAStoryTextBecomeColouredRuns) {
  // Holds one well-formed group, one in braces that is not a valid group, and a lone opening
  // brace. The last two have to survive as plain text.
  const char* text = R"(嗨{"v":"1","c":"#FF0000"}{x}!{)";
  EXPECT_EQ(DataHelper::transformHtmlText(text), "嗨<font color='#FF0000'>1</font>{x}!{");

  std::string runs;
  for (const auto& run : DataHelper::transformTextToObj(text)) runs += run->value + (run->isU ? run->color : "") + "|";
  // As runs, the value "1" is replaced by the role's name, whereas the HTML form above keeps the
  // "1". The braces of the malformed group come out as runs of their own.
  EXPECT_EQ(runs, "嗨|Ada#FF0000|{|x|}|!|{|");

  role()->roleName = "<b>";
  // The name is put in escaped, so a role called <b> cannot bring markup into the text.
  EXPECT_EQ(DataHelper::transformTextToObj(text).at(1)->value, "&lt;b&gt;");
}

TEST_F(DataHelperTest, RowsAreMatchedOnTheirTextsAndSortedOnTheirNumbers) {
  putGrid("Goods", {"id", "subType"}, {{21, "10"}, {10, 9}, {1, 9}, {3, 9}});
  const rt::Value table = ModelLocator::getInstance()->getVO("Goods");
  const auto ids = [](const rt::ValueList& rows) {
    std::string text;
    for (const rt::Value& row : rows) text += rt::toText(row["id"]) + " ";
    return text;
  };
  // An id matches when it contains the wanted text, so 1 finds 21, 10 and 1 but not 3. The subType
  // does not work that way: below, 1 fails to match "10", and row 21 is not found.
  EXPECT_EQ(ids(DataHelper::indexOfObjByKeys(table, {"id"}, {1})), "21 10 1 ");
  EXPECT_EQ(ids(DataHelper::indexOfObjByKeys(table, {"subType", "id"}, {9, 1})), "10 1 ");
  EXPECT_EQ(ids(DataHelper::indexOfObjByKeys(table, {"subType", "id"}, {1, 1})), "");

  rt::ValueList rows = DataHelper::convertXMLToVector(table);
  // Both keys compare as numbers, even though one subType is stored as text. The rows with 9 come
  // first, in the order 1, 3, 10, and then 21 with its 10; compared as text, "10" would precede 9.
  DataHelper::sortArrayByKey(rows, "subType,id");
  EXPECT_EQ(ids(rows), "1 3 10 21 ");
}

TEST_F(DataHelperTest, AnimationNodesCountFromOneAndALaterKeyWins) {
  DataHelper::Animations animations;
  DataHelper::analyseNodes(rt::Xml::parse(R"(<nodes><node key="wait" from="1" to="2" blood="1"/>
      <node key="wait" from="5" to="12"/><node key="1002" from="13" to="20" blood="3,6"/></nodes>)"),
                           animations);
  // Frame 5 in the file becomes start frame 4, and 12 - 5 gives a total of 7. The later "wait"
  // replaces the earlier one entirely: its missing blood attribute yields one empty entry, not the
  // old "1".
  EXPECT_EQ(std::pair(animations["wait"]->startFrame, animations["wait"]->totalFrame), std::pair(4, 7));
  EXPECT_THAT(animations["wait"]->bloodFrame, testing::ElementsAre(""));
  EXPECT_THAT(animations["1002"]->bloodFrame, testing::ElementsAre("3", "6"));
}

TEST_F(DataHelperTest, AConfirmedAmountIsPaidInHundredthsThroughTheChannel) {
  PlatInfoVO::getInstance()->setOrbelTokenId("token");
  PlatInfoVO::getInstance()->setOrbelUserId("user");
  clientConfig()->server_id = 7;
  // Stands in for the payment window and confirms an amount at once, so the whole payment runs
  // inside enterPaymentToAccount().
  DataHelper::getInstance()->showPaymentWin = [](const auto&, const DataHelper::OnAmount& onAmount) {
    PayMentVO payment;
    // In hundredths this is 3'000'000'000, more than a signed 32-bit integer can hold, so the
    // conversion has to use a wider type.
    payment.payNum = 30'000'000;
    onAmount(payment);
  };
  DataHelper::getInstance()->enterPaymentToAccount();

  const auto& call = rt::instance<rt::ChannelStandIn>().calls().back();
  EXPECT_EQ(call.function, "PAY_ORBEL_SDK");
  EXPECT_THAT(rt::toText(call.arguments),
              testing::MatchesRegex("true,false,false,token,user,充值,Kesra,Ada,user,7,7,[0-9A-F]{40},3000000000"));
}

}  // namespace
}  // namespace kesra::test

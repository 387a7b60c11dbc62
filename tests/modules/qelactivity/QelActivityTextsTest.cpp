/*
 * Checks the texts of the activity page, each derived from a config column, a group id or a pair
 * of times. An empty optional means there is nothing to show, which differs from an empty text.
 * The reward and condition tests load the content first, and the condition test then puts in its
 * own templates.
 */
#include "modules/qelactivity/model/vo/QelActivityTexts.h"

#include "runtime/core/Clock.h"
#include "support/Tables.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using namespace qelactivity;

using QelActivityTextsTest = ContentTest;

// Groups may share a title, as 8 and 9 share 2. Title 0 is a real one, that of group 2, so a group
// without a title needs the empty optional.
TEST_F(QelActivityTextsTest, EachGroupHasAtMostOneTitle) {
  const std::pair<int, std::optional<int>> cases[] = {
      {2, 0}, {1, 1}, {8, 2},  {9, 2},   {18, 3},  {15, 4},  {23, 5},  {12, 6},  {13, 6}, {11, 7}, {6, 8},
      {7, 8}, {5, 9}, {4, 10}, {14, 11}, {21, 12}, {10, 13}, {38, 13}, {33, 14}, {3, {}}, {0, {}}, {99, {}}};
  for (const auto& [group, title] : cases) EXPECT_EQ(QelActivityTexts::titleOf(group), title) << group;
}

// 1:15,30 fits neither 15 to 21 nor 22 to 28 and falls to the wider state 6. A range without both
// ends, such as 1:5, gives none.
TEST_F(QelActivityTextsTest, TheTimeColumnPicksTheFirstRangeThatHolds) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"0", "0"},       {"3", "3"},       {"1:1,7", "1"},  {"1:8,14", "4"}, {"1:15,21", "5"},
      {"1:22,28", "7"}, {"1:15,30", "6"}, {"1:8,30", "2"}, {"1:1,35", {}},  {"1", {}},
      {"1:5", {}},      {"2", {}},        {"", "0"},       {"x", "0"}};
  for (const auto& [column, state] : cases) EXPECT_EQ(QelActivityTexts::timeState(column), state) << column;
}

// The limit itself is still printed, and one millisecond more gives 不限. The dates are built from
// local time, so the expected days hold in any time zone.
TEST_F(QelActivityTextsTest, EndsPastTheLastShownOneAreUnlimited) {
  const double start = rt::fromLocalTime({.year = 2026, .month = 3, .day = 5, .hour = 12}).ms;
  const double end = rt::fromLocalTime({.year = 2026, .month = 12, .day = 31, .hour = 23}).ms;
  EXPECT_EQ(QelActivityTexts::dates(start, end), "2026-3-5 至 2026-12-31");
  EXPECT_THAT(QelActivityTexts::dates(start, QelActivityTexts::kLastShownEnd),
              testing::StartsWith("2026-3-5 至 2080-12-"));
  EXPECT_EQ(QelActivityTexts::dates(start, QelActivityTexts::kLastShownEnd + 1), "不限");
}

// An entry without a text keeps its place: in 1:100;4:5;2:10 the middle one is empty, which leaves
// two commas in a row. For kind 8 the third number is the count, so 2001,3,5 ends in ×5.
TEST_F(QelActivityTextsTest, RewardsAreJoinedByPositionAndAnEmptyColumnHidesTheRow) {
  loadContent();
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"1:100;4:5;2:10", "沙银<font color='#FFEA00'>100</font>,,金币<font color='#FFEA00'>10</font>"},
      {"1:100;", "沙银<font color='#FFEA00'>100</font>"},
      {";15:20", ",活力值<font color='#FFEA00'>20</font>"},
      {"8:2001,3,5;14:1001,2", "<font color='#4fb4ff'>朗姆酒</font>×5,<font color='#5fd35a'>赤帆剑士</font>"},
      {"6:7;13:8;17:9;20:1;99:1",
       "金币<font color='#FFEA00'>7</font>,工会贡献<font color='#FFEA00'>8</font>,"
       "好感度<font color='#FFEA00'>9</font>,橙色好感度<font color='#FFEA00'>1</font>,"},
      {"", {}}};
  for (const auto& [column, text] : cases) EXPECT_EQ(QelActivityTexts::rewards(column), text) << column;
}

// The numbers after the colon replace [0], [1] and so on by position; a placeholder without a
// number stays as it is.
TEST_F(QelActivityTextsTest, AConditionFillsInItsNumbers) {
  loadContent();
  putSheet("MssionSystem_MissionConditionTemp", {"MissionCondition_Id"},
           {{{"MissionCondition_Id", 8001}, {"MissionCondition_Descript", "等级达到[0]级"}},
            {{"MissionCondition_Id", 9001}, {"MissionCondition_Descript", "累计充值[0]至[1]金币"}}});
  EXPECT_EQ(QelActivityTexts::condition("8001:30"), "<font color='#FFEA00'>等级达到30级</font>");
  EXPECT_EQ(QelActivityTexts::condition("9001:100,500"), "<font color='#FFEA00'>累计充值100至500金币</font>");
  EXPECT_EQ(QelActivityTexts::condition("8001"), "<font color='#FFEA00'>等级达到[0]级</font>");
}

}  // namespace
}  // namespace kesra::test

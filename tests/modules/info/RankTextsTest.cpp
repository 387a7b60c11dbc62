/*
 * Checks the texts of the rank panel as plain functions, and the reading of its replies, without
 * any window. The fixture supplies two properties of different kinds, which the property lines
 * look up by id; the expected values follow from those rows and from the model tables.
 */
#include "data/model/ModelTest.h"
#include "data/model/daily/DailyBonusMessages.h"
#include "modules/info/model/InfoMessages.h"
#include "modules/info/model/RankTexts.h"

namespace kesra::test {
namespace {

using namespace info;

class RankTextsTest : public ModelTest {
 protected:
  RankTextsTest() {
    putGrid("PropSystem_PropertyTemp", {"Prop_ID", "Prop_Desc", "Prop_SubType", "Value_Min"},
            {{1, "力量", 0, 10}, {5, "暴击", 1, 12345}});
  }
};

TEST_F(RankTextsTest, DigitsAreGroupedFromTheRight) {
  EXPECT_EQ(groupDigits(1234567, ","), "1,234,567");
  EXPECT_EQ(groupDigits(123, ","), "123");
  EXPECT_EQ(groupDigits(1234567, ", "), "1, 234, 567");
  EXPECT_EQ(groupDigits(1000, ", "), "1, 000");
  EXPECT_EQ(groupDigits(0, ","), "0");
}

TEST_F(RankTextsTest, PropertyLinesArePercentagesOrTwiceTheLeast) {
  // Property 1 is of subtype 0 and shows twice its least value, 2 * 10 = 20. Property 5 is of
  // subtype 1, where 12345 shows as 12%. Id 9 has no row and still yields a line, an empty one.
  EXPECT_EQ(propertyLines("1,5,9"), (std::vector<std::string>{"力量+20\n", "暴击+12%\n", "\n"}));
  EXPECT_TRUE(propertyLines("").empty());
}

TEST_F(RankTextsTest, TheExperienceBarStaysWithinItsFrames) {
  // Level 3 runs from 300 to 600; level 4 is the table's last.
  struct Case {
    double exp;
    int level, percent;
    std::string text;
  };
  // At level 3, 450 gives 450 - 300 = 150 of 300, or 50%. Experience beyond the level, as with
  // 900, stops at 99%. The last level has no span to divide by, so it shows 0%.
  const Case cases[] = {
      {300, 3, 0, "0/300(0%)"},     {450, 3, 50, "150/300(50%)"}, {599, 3, 99, "299/300(99%)"},
      {900, 3, 99, "600/300(99%)"}, {700, 4, 0, "100/0(0%)"},
  };
  for (const auto& [exp, level, percent, text] : cases) {
    const ExperienceBar bar = experienceBar(exp, level);
    EXPECT_EQ(bar.percent, percent) << exp;
    EXPECT_EQ(bar.text, text) << exp;
  }
}

TEST_F(RankTextsTest, SalariesAreReadByType) {
  const auto entries = salaries("1:1000;16:20;0:0");
  // The entry 0:0 is kept, not dropped as empty.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].type, 1);
  EXPECT_EQ(entries[0].amount, "1000");
  EXPECT_EQ(entries[1].type, 16);
  EXPECT_EQ(entries[2].type, 0);
}

TEST_F(RankTextsTest, TheRepliesAreReadWholeOrNotAtAll) {
  expectReadsExactly(wordStream({7, 1, 3, 0, 500, 0, 1, 11, 900, 1200}),
                     [](DataStream& body) { wire::read<Msg20206>(body); });
  expectReadsExactly(wordStream({7, 1, 500, 0, 4}), [](DataStream& body) { wire::read<Msg30227>(body); });
  expectReadsExactly(wordStream({7, 1, 1, 0, 1, 3}), [](DataStream& body) {
    Msg30214 state;
    wire::read(body, state);
  });
  expectReadsExactly(wordStream({7, 1, 0, 1, 1, 500, 600, 0}), [](DataStream& body) {
    Msg20207 reply;
    wire::read(body, reply);
  });
  // The seventh word counts the entries. Here it promises 2147483647 of them and none follow, so
  // the read must end with the error for missing data.
  DataStream absurd = wordStream({7, 1, 3, 0, 500, 0, 0x7fffffff});
  EXPECT_THROW(wire::read<Msg20206>(absurd), EndOfDataError);
}

}  // namespace
}  // namespace kesra::test

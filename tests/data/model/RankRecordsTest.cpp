/*
 * Checks which award day a running activity is on, against a server clock the fixture anchors, and
 * how a Msg20153 reply is read from bytes built word by word, rewound and handed over in a
 * MessageVO.
 */
#include "data/model/ModelTest.h"
#include "data/model/ServerClock.h"
#include "data/model/rank/RankRecords.h"

namespace kesra::test {
namespace {

constexpr double kRankDayMs = 86'400'000;
constexpr double kRankStart = 1'700'000'000'000;

class RankDays : public AppTest {
 protected:
  RankDays() { anchorServerClock(kRankStart); }
};

/// An activity that began `daysAgo` whole days ago, plus a minute.
double begunAgo(double daysAgo) { return kRankStart - daysAgo * kRankDayMs - 60'000; }

// The end lies one second short of three days. With ago = 3 the elapsed time is 3 days and 1
// minute, which is past it, so the result is kEnded.
TEST_F(RankDays, ThreeDaysCountOneTwoAndTheLastThenEnd) {
  const int expected[] = {1, 2, AwardHelper::kLastDay, AwardHelper::kEnded};
  for (int ago = 0; ago < 4; ++ago) {
    const double start = begunAgo(ago);
    EXPECT_EQ(AwardHelper::backCurrentDay(start, start + 3 * kRankDayMs - 1000), expected[ago]) << ago;
  }
}

// The 2 and 4 bound the day: the count begins at 2, and from ago = 2 to ago = 4 it holds at
// kLastDay.
TEST_F(RankDays, GivenDaysStartAtTheFirstAndStayAtTheLast) {
  const int expected[] = {
      2, 3, AwardHelper::kLastDay, AwardHelper::kLastDay, AwardHelper::kLastDay, AwardHelper::kEnded};
  for (int ago = 0; ago < 6; ++ago) {
    const double start = begunAgo(ago);
    EXPECT_EQ(AwardHelper::backCurrentDay(start, start + 5 * kRankDayMs - 1000, 2, 4), expected[ago]) << ago;
  }
}

TEST_F(RankDays, UnsetTimesHaveNoDay) { EXPECT_EQ(AwardHelper::backCurrentDay(kNoTime, kNoTime), AwardHelper::kEnded); }

TEST(RankReplies, ARowReadsItsNamesAndThePlayerHimselfAsMinusOne) {
  DataStream body;
  for (const int word : {1, 2, 138, 0, 0, 1}) body.writeInt(word);
  // Byte length of the name: two 16-bit units make 4, so the closing zero is counted although the
  // name read back lacks it.
  body.writeInt(4);
  for (const char16_t unit : {u'船', u'\0'}) body.writeShort(unit);
  body.writeInt(3);
  body.writeInt(25);  // the value, low word then high word
  body.writeInt(0);
  for (const int word : {7, 2, 0, 60}) body.writeInt(word);
  body.writeInt(-1);
  for (const int word : {4, 501, 9}) body.writeInt(word);
  body.setPosition(0);
  const auto message = rt::make<MessageVO>(Msg20153::kId);
  message->contentData = body;
  const auto reply = Msg20153::from(message);
  ASSERT_EQ(reply->playArr.size(), 1u);
  EXPECT_EQ(reply->playArr[0]->name, "船");
  EXPECT_EQ(reply->playArr[0]->valueNum, 25);
  EXPECT_EQ(reply->playArr[0]->guildName, "");
  EXPECT_EQ(reply->playArr[0]->companionItemID, -1);
  EXPECT_EQ(reply->roleActivityResult, 9);
}

TEST(RankReplies, ACountBeyondTheBytesFailsToRead) {
  DataStream body;
  // The last word is the row count, 2147483647 with no row behind it.
  for (const int word : {1, 2, 138, 0, 0, 0x7FFFFFFF}) body.writeInt(word);
  body.setPosition(0);
  const auto message = rt::make<MessageVO>(Msg20153::kId);
  message->contentData = body;
  EXPECT_THROW(Msg20153::from(message), EndOfDataError);
}

}  // namespace
}  // namespace kesra::test

/*
 * Checks how ConsumeRankWin::rewardDay turns the milliseconds left of a ranking into the day whose
 * rewards are shown, for a week-long activity and for the one-day ones.
 */
#include <gtest/gtest.h>

#include "data/model/rank/RankRecords.h"
#include "modules/consumerank/view/ConsumeRankWin.h"

namespace kesra::test {
namespace {

using consumerank::ConsumeRankWin;

constexpr double kHour = 3'600'000;
constexpr int kActivity = 175;

// The day is 7 less the whole days left, but never below 1. So 119 hours hold 4 whole days and
// give day 3, while 170 hours would give 0 and are raised to 1. Under 24 hours no whole day
// remains and the last day is shown. The cases one millisecond short pin the exact edges.
TEST(ConsumeRankDays, AWeekCountsDaysFromTheHoursLeftAndEndsOnTheLastDay) {
  const struct {
    double timeLeft;
    int day;
  } cases[] = {
      {170 * kHour, 1},
      {144 * kHour, 1},
      {144 * kHour - 1, 2},
      {120 * kHour, 2},
      {119 * kHour, 3},
      {48 * kHour, 5},
      {47 * kHour, 6},
      {24 * kHour, 6},
      {24 * kHour - 1, AwardHelper::kLastDay},
      {0, AwardHelper::kLastDay},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ConsumeRankWin::rewardDay(kActivity, each.timeLeft, 0, 0), each.day) << each.timeLeft / kHour;
  }
}

TEST(ConsumeRankDays, TheOneDayRankingsAreAlwaysOnTheirLastDay) {
  for (const int activity : {170, 212}) {
    for (const double timeLeft : {0.0, 30 * kHour, 200 * kHour}) {
      EXPECT_EQ(ConsumeRankWin::rewardDay(activity, timeLeft, 0, 0), AwardHelper::kLastDay) << activity;
    }
  }
}

}  // namespace
}  // namespace kesra::test

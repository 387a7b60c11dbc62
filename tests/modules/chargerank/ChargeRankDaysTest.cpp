/*
 * Checks that milliseconds left are cut to whole hours before picking a day: 49 hours or more give
 * 0, 25 to 48 give 1, and fewer, even below zero, give 2.
 */
#include <gtest/gtest.h>

#include "modules/chargerank/view/ChargeRankWin.h"

namespace kesra::test {
namespace {

using chargerank::ChargeRankWin;

constexpr double kHour = 3'600'000;

TEST(ChargeRankDays, TheTimeLeftInWholeHoursPicksTheDayOfTheRewardRows) {
  const struct {
    double timeLeft;
    int day;
  } cases[] = {
      {72 * kHour, 0},          {49 * kHour, 0}, {49 * kHour - 1, 1},  // 48 whole hours are no longer the first day
      {48 * kHour + 59'999, 1}, {25 * kHour, 1}, {25 * kHour - 1, 2}, {24 * kHour, 2}, {0, 2}, {-kHour, 2},
  };
  for (const auto& each : cases) EXPECT_EQ(ChargeRankWin::dayIndex(each.timeLeft), each.day) << each.timeLeft / kHour;
}

}  // namespace
}  // namespace kesra::test

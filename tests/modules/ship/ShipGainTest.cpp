/*
 * Checks that ShipGain reads kind,value pairs split by semicolons, by position and by kind, and
 * gives 0 where there is none.
 */
#include <gtest/gtest.h>

#include "modules/ship/model/ShipGain.h"

namespace kesra::test {
namespace {

TEST(ShipGainText, GivesTheFirstTwoValuesAndTheLastOfAKind) {
  const auto gain = ship::ShipGain::parse("1,20;2,200;1,30");
  EXPECT_EQ(gain.first(), 20);
  EXPECT_EQ(gain.second(), 200);
  // Kind 1 occurs twice, with 20 and then 30; the later one counts.
  EXPECT_EQ(gain.ofKind(1), 30);
  EXPECT_EQ(gain.ofKind(3), 0);
  const auto empty = ship::ShipGain::parse("");
  EXPECT_EQ(empty.first(), 0);
  EXPECT_EQ(empty.second(), 0);
}

}  // namespace
}  // namespace kesra::test

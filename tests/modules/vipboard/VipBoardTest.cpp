/*
 * Checks two parts of the board without opening its window: the static percent calculation of the
 * bar, and the reading of reply 20295 from a byte stream. The replies are written word by word,
 * rewound and read back, so the word order here is the order in which the reader takes the fields.
 */
#include <cmath>
#include <limits>

#include "mdata/Wire.h"
#include "modules/vipboard/model/VipBoardProxy.h"
#include "modules/vipboard/view/VipBoardWin.h"
#include "support/AppTest.h"

namespace kesra::test {
namespace {

using namespace vipboard;

TEST(VipBoardBar, TheShareOfTheNextLevelIsCutToAWholePercentAndNeverFull) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 2 of 3 is 66.67 percent and gives 66, so the share is cut, not rounded. A full or overfull bar
  // stays at 99. A needed value of zero or below, or NaN on either side, gives 0.
  const struct {
    double points, needed;
    int percent;
  } cases[] = {
      {0, 100, 0},  {1, 3, 33}, {2, 3, 66},  {99.9, 100, 99}, {100, 100, 99}, {500, 100, 99},
      {-5, 100, 0}, {10, 0, 0}, {10, -1, 0}, {nan, 100, 0},   {10, nan, 0},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(VipBoardWin::barPercent(each.points, each.needed), each.percent) << each.points << "/" << each.needed;
  }
}

using VipGiftReply = AppTest;

TEST_F(VipGiftReply, ASuccessBringsTheTimesAndTheRewardsAFailureNothingMore) {
  DataStream body;
  // serial, character, result 0, claimed at 5 * 2^32 + 7 ms, 3 days left, one reward: silver 1000, now 9000 in all
  for (const std::int32_t word : {7001, 100001, 0, 7, 5, 3, 1, 1, 1000, 9000, 0}) body.writeInt(word);
  body.setPosition(0);
  Msg20295 claimed;
  wire::read(body, claimed);
  EXPECT_EQ(claimed.result, 0);
  // The low word comes first: 7, then 5 as the high word.
  EXPECT_EQ(claimed.awardTime, 5 * 4294967296.0 + 7);
  EXPECT_EQ(claimed.lastDay, 3);
  ASSERT_EQ(claimed.rewards.size(), 1u);
  EXPECT_EQ(claimed.rewards.front()->bonusType, 1);
  EXPECT_EQ(claimed.rewards.front()->dataBonus, 1000);
  EXPECT_EQ(body.bytesAvailable(), 0u);

  DataStream refused;
  for (const std::int32_t word : {7001, 100001, 2}) refused.writeInt(word);
  refused.setPosition(0);
  Msg20295 failed;
  wire::read(refused, failed);
  EXPECT_EQ(failed.result, 2);
  EXPECT_TRUE(failed.rewards.empty());
  EXPECT_EQ(refused.bytesAvailable(), 0u);
}

}  // namespace
}  // namespace kesra::test

#include "data/model/activity/ActivityMessages.h"
#include "sandbox/server/features/Activities.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

constexpr int kListRequest = 10150;

using ActivityWindowsJourney = BothBuildsJourney;

TEST_P(ActivityWindowsJourney, TheLoginOpensTheExcitingWindowWhoseFirstCloseLetsTheStoryGo) {
  if (isTouch()) GTEST_SKIP() << "the touch builds greet with their activity list";
  Overheard heard;
  heard.listen(ActivityNote::CLOSED);
  player.keepActivities = true;
  player.logIn(GetParam());
  EXPECT_THAT(server.received(kListRequest), Words(0, sandbox::Player::kCharacterId, 0));
  player.waitForText("航海先锋");
  player.waitForText("查看奖励");
  player.wait(std::chrono::milliseconds(700));
  screenshot("exciting");

  player.closeActivities();
  EXPECT_EQ(heard.count(ActivityNote::CLOSED), 1);
}

PLAY_IN_BOTH_BUILDS(ActivityWindowsJourney);

}  // namespace
}  // namespace kesra::test

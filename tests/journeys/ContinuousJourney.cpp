#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "sandbox/server/features/Activities.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

constexpr int kDaysRequest = 10150, kDayClaimRequest = 10151;

class ContinuousJourney : public BothBuildsJourney {
 protected:
  /// Seven days, in id order 2, 2, 1 and then four not reached.
  void offerDays() {
    server.prepare([](sandbox::Player& player) {
      auto& list = player.state<sandbox::Activities>().list;
      const int states[] = {2, 2, 1, 0, 0, 0, 0};
      for (int day = 0; day < 7; ++day) {
        list.push_back({19 + day, states[day], player.nowMs() - 1000, player.nowMs() + 1000000});
      }
    });
  }
};

TEST_P(ContinuousJourney, TheDueDayIsClaimedAndTheDaysAreAskedAgain) {
  offerDays();
  player.logIn(GetParam());
  if (isTouch() && !player.sees("ContinuousMain.Continuous")) player.click("huoDongLei");
  player.click("ContinuousMain.Continuous");
  player.waitFor("ReceivedBtn1");
  player.wait(std::chrono::milliseconds(800));
  EXPECT_THAT(server.received(kDaysRequest), Words(0, role()->roleID(), 0));
  EXPECT_EQ(player.findAll("already").size(), 2u);
  // The mouse build shows each day's own button under its column; the touch builds hide them, and claim by the one
  // button below.
  EXPECT_EQ(player.seesText("即将领取"), !isTouch());
  screenshot("continuous");

  const auto lists = server.countReceived(kDaysRequest);
  player.click("ReceivedBtn1");
  player.waitForRequest(kDayClaimRequest);
  EXPECT_THAT(server.received(kDayClaimRequest), Words(0, role()->roleID(), 21, 0));
  player.waitForText("你获得了：");
  player.waitUntil("the days asked again", [&] { return server.countReceived(kDaysRequest) > lists; });
  player.waitUntil("the third day claimed", [&] { return player.findAll("already").size() == 3; });
}

}  // namespace

PLAY_IN_BOTH_BUILDS(ContinuousJourney);

}  // namespace kesra::test

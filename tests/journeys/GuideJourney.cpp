#include <fmt/core.h>

#include "CaptainsRoad.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "support/driver/Journey.h"
#include "ui/utils/RectangleUtil.h"

namespace kesra::test {
namespace {

/// From the first screen after the creation, the guide points at what a new captain does next, on every screen.
class GuideJourney : public Journey, public testing::WithParamInterface<rt::Size> {
 protected:
  GuideJourney() { road.expectsArrowsOnTheScreen = true; }

  void screenshot(std::string_view name) {
    player.screenshot(fmt::format("guide-{}x{}-{}", GetParam().width, GetParam().height, name));
  }

  /// Presses what the guide points at, which must be that.
  void follow(std::string_view expected) { EXPECT_EQ(road.pressWhatTheGuidePointsAt(), expected); }

  CaptainsRoad road{player};
};

INSTANTIATE_TEST_SUITE_P(Each, GuideJourney, testing::ValuesIn(RectangleUtil::kDesignSizes),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_P(GuideJourney, LeadsTheNewCaptainThroughTheFirstTwoStagesToTheClaimOfTheirCrabs) {
  player.logIn(Scenario::NewAccount, GetParam());
  player.click("startGame");
  player.waitForTown();
  player.waitUntil("the guide's pointer", CaptainsRoad::guides);
  screenshot("1-town");
  // The chart, which sails to the palm island and opens its stories at the stage of the first task.
  follow("1800");
  player.waitUntil("the stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
  screenshot("1-chart");
  follow("story");
  road.playTheStage();

  // At home the chart and the second stage, since one crab of three leaves the task nothing to claim yet.
  follow("1800");
  follow("story");
  player.waitUntil("the second stage", [] { return CaptainsRoad::monsterAhead(); });
  road.playTheStage();
  if (!CaptainsRoad::inTown()) player.click("gb");
  player.waitUntil("the town", CaptainsRoad::inTown);

  // Its crabs make three: the task button and the claim, which takes, then the tips.
  follow("0300");
  follow("0302");
  player.waitUntil("the crab task's reward", [] { return role()->level() == 3; });
  if (player.sees("lqjl")) player.click("close");
  player.waitUntilGone("lqjl");
  if (player.sees("tiptitle")) player.click("closeBtn");
  screenshot("2-after-tasks");
}

}  // namespace
}  // namespace kesra::test

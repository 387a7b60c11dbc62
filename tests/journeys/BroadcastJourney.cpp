#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using BroadcastJourney = BothBuildsJourney;

TEST_P(BroadcastJourney, TheEndOfAnEventRunsAcrossTheBar) {
  player.logIn(GetParam());
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.waitForText("世界BOSS开启");
  server.push(30040, Body().u32(0, sandbox::Events::kClosed));
  player.waitForText("【活动】今日世界BOSS战已结束！");
  player.wait(5s);
  screenshot("broadcast-bar");
}

TEST_P(BroadcastJourney, OnTheLargeScreenTheBarPassesBelowTheSidePanels) {
  player.logIn(GetParam(), {1920, 1080});
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.waitForText("世界BOSS开启");
  player.wait(1s);
  const rt::Rect bar = player.find("sysProclamation")->globalBounds();
  EXPECT_EQ(bar.height, 96);
  EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(bar));
  for (const char* key : {"levelBG", "loudspeaker", "qianBaoBtn", "teamFighting", "seaship", "huoDongLei", "Set"}) {
    if (const auto node = player.find(key)) {
      EXPECT_FALSE(bar.intersects(node->globalBounds())) << key;
    }
  }
  screenshot("broadcast-bar-large");
}

TEST_P(BroadcastJourney, WhenTheLastNoteHasPassedTheBarShrinksAndHides) {
  player.logIn(GetParam());
  // The second note comes while the first runs, as it shrinks, and once the bar is gone.
  for (const int gapMs : {11'000, 12'000, 12'250, 13'000}) {
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.wait(std::chrono::milliseconds(gapMs));
    server.push(30040, Body().u32(0, sandbox::Events::kClosed));
    player.waitForText("今日世界BOSS战已结束", 30s);
    player.waitUntil(
        "the bar has gone", [&] { return !player.sees("sysProclamation"); }, 90s);
    player.wait(3s);
    EXPECT_FALSE(player.sees("sysProclamation")) << gapMs;
  }
}

PLAY_IN_BOTH_BUILDS(BroadcastJourney);

}  // namespace
}  // namespace kesra::test

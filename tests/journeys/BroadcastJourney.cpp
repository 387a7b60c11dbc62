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

PLAY_IN_BOTH_BUILDS(BroadcastJourney);

}  // namespace
}  // namespace kesra::test

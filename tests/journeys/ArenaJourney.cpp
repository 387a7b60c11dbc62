#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

constexpr int kArenaList = 10169, kArenaState = 10175, kArenaOwnLog = 10280, kArenaFirstLog = 10281;

class ArenaJourney : public BothBuildsJourney {
 protected:
  void openArena() {
    player.logIn(GetParam());
    player.click("jingji");
    player.waitForText("今日可挑战次数");
    player.waitForText("海鸥薇拉");
  }
};

TEST_P(ArenaJourney, TheArenaOpensFromTheMenuWithItsChallengersAndLog) {
  openArena();
  EXPECT_EQ(server.countReceived(kArenaFirstLog), 1);
  EXPECT_EQ(server.countReceived(kArenaOwnLog), 1);
  EXPECT_EQ(server.countReceived(kArenaList), 1);
  EXPECT_EQ(server.countReceived(kArenaState), 1);
  player.wait(std::chrono::milliseconds(1500));
  screenshot("arena");
}

PLAY_IN_BOTH_BUILDS(ArenaJourney);

}  // namespace
}  // namespace kesra::test

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kPromote = 10206, kClaim = 10207, kDailyState = 10214;

/// The veteran is of rank 6, 大副, with 14000 bounty; rank 7 asks for 18000.
class PlayerInfoJourney : public BothBuildsJourney {
 protected:
  void openSheet() {
    player.click("playerHead.plHead");
    player.waitFor("personal.close");
    player.wait(1s);
  }

  std::string text(std::string_view key) { return player.waitFor(key).cast<rt::TextBox>()->text(); }
  bool disabled(std::string_view key) { return player.waitFor(key).cast<Button>()->disabled(); }
};

TEST_P(PlayerInfoJourney, TheHeadOpensTheSheetAndTheSalaryIsClaimed) {
  player.logIn(GetParam());
  const int asked = server.countReceived(kDailyState);
  openSheet();
  EXPECT_GT(server.countReceived(kDailyState), asked);
  EXPECT_EQ(text("personal.offeredGold"), "14,000");
  EXPECT_EQ(text("personal.textLevel"), "80");
  EXPECT_EQ(text("personal.nameGuild"), "您当前没有加入公会");
  EXPECT_FALSE(disabled("personal.reward")) << "push 30214 says the salary waits";
  screenshot("player-info");
  const double silver = role()->silver();
  player.click("personal.reward");
  player.waitUntil("the salary", [&] { return role()->silver() == silver + 12000; });
  EXPECT_TRUE(disabled("personal.reward"));
  EXPECT_EQ(server.countReceived(kClaim), 1);
  player.wait(1s);
  EXPECT_GT(server.countReceived(kDailyState), asked + 1) << "asked again after the claim";
}

TEST_P(PlayerInfoJourney, APromotionTakesTheNextRank) {
  server.prepare([](Player& p) { p.state<sandbox::Character>().prestige = 20000; });
  player.logIn(GetParam());
  openSheet();
  player.click("personal.comLv");
  player.waitFor("lvObject.levelup");
  EXPECT_EQ(text("current.oneInfo"), "12, 500");
  EXPECT_EQ(text("lvObject.oneInfo"), "18, 000");
  screenshot("player-rank");
  player.click("lvObject.levelup");
  player.waitUntil("the promotion", [&] { return role()->militaryRank() == 7; });
  EXPECT_THAT(server.received(kPromote), Words(0, Player::kCharacterId, 7));
  player.wait(1s);
  EXPECT_TRUE(disabled("lvObject.levelup")) << "rank 8 is out of reach";
  player.click("friLevel.close");
  player.click("personal.close");
  player.waitUntilGone("personal.close");
}

TEST_P(PlayerInfoJourney, TheMenusTitleButtonClaimsToo) {
  player.logIn(GetParam());
  // The sheet asks for the day's state, which it passes on to the menu.
  openSheet();
  player.click("personal.close");
  player.waitUntilGone("personal.close");
  const double silver = role()->silver();
  if (isTouch()) {
    player.click("huoDongLei");  // the touch builds fold the title button into the activities
    player.wait(1s);
  }
  player.click("designationSp.designation");
  player.waitUntil("the salary", [&] { return role()->silver() == silver + 12000; });
  EXPECT_EQ(server.countReceived(kClaim), 1);
  EXPECT_EQ(server.countReceived(kPromote), 0) << "the title button asks for no promotion";
}

PLAY_IN_BOTH_BUILDS(PlayerInfoJourney);

}  // namespace
}  // namespace kesra::test

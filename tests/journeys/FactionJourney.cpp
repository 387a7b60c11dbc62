/*
 * Plays a character without a faction through the choice of one, in both builds: the suggestion,
 * the window shown again while it fades, the join, its delayed reward, and the window that stays
 * away afterwards. The steps build on each other, so their order matters.
 */
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/ToggleButton.h"
#include "runtime/mvc/Notification.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kSuggestRequest = 10302, kJoinRequest = 10303;

using FactionJourney = BothBuildsJourney;

TEST_P(FactionJourney, AQualifiedCharacterIsOfferedTheFactionsOnceAndJoinsOne) {
  server.prepare([](Player& player) { player.state<sandbox::Character>().faction = 0; });
  // The choice comes over the login's activity windows, which are closed after it.
  player.keepActivities = true;
  player.logIn(GetParam());
  player.waitFor("joinZY");
  player.waitForRequest(kSuggestRequest);
  player.waitUntil("the suggestion taken", [&] { return player.find("jiangWan").cast<ToggleButton>()->isSelected(); });
  player.wait(std::chrono::milliseconds(600));
  screenshot("faction");
  // Asked again while it fades out, the window stays.
  player.click(player.find("joinZY")->parent()->getChildByName("close"));
  // 200 ms falls within the fade, and the 700 ms after the second show outlast it, so a close that
  // still ran to its end would be caught.
  player.wait(std::chrono::milliseconds(200));
  rt::sendNotification("show", {}, "forces");
  player.wait(std::chrono::milliseconds(700));
  ASSERT_TRUE(player.sees("joinZY")) << "shown again while fading out";

  // Another faction than the suggested one, so the 3 in the join request can only come from this
  // press.
  player.click("xuanWan");
  EXPECT_TRUE(player.find("xuanWan").cast<ToggleButton>()->isSelected());
  EXPECT_FALSE(player.find("jiangWan").cast<ToggleButton>()->isSelected());
  player.click("joinZY");
  player.waitForText("选择势力后将不能更换");
  player.click("normalPanel.okBtn");
  player.waitForRequest(kJoinRequest);
  EXPECT_THAT(server.received(kJoinRequest), Words(0, role()->roleID(), 3));
  player.waitForText("加入玄湾成功");
  EXPECT_EQ(role()->forces(), 3);
  const double gold = role()->gold();
  // The gold is unchanged after 400 ms and 300 higher after 600 more, about a second from the
  // success text.
  player.wait(std::chrono::milliseconds(400));
  EXPECT_EQ(role()->gold(), gold) << "the rewards come later";
  player.wait(std::chrono::milliseconds(600));
  EXPECT_EQ(role()->gold(), gold + 300);
  player.waitUntilGone("joinZY");
  rt::sendNotification("show", {}, "forces");
  player.wait(std::chrono::milliseconds(600));
  EXPECT_FALSE(player.sees("joinZY")) << "never again";
  player.closeActivities();
}

}  // namespace

PLAY_IN_BOTH_BUILDS(FactionJourney);

}  // namespace kesra::test

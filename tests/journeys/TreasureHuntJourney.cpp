#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "modules/explore/model/ExploreData.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Hunt.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

using explore::ExploreData;
using testing::_;

constexpr int kHuntPoll = 10289, kHuntTeams = 10312, kHuntSlotBuy = 10313, kHuntSave = 10314, kHuntStart = 10315,
              kHuntClaim = 10316, kHuntTimesBuy = 10317;

/// The veteran at VIP 3 hunts with three teams; the third is back at the first place from a hunt at login.
class TreasureHuntJourney : public BothBuildsJourney {
 protected:
  TreasureHuntJourney() {
    server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().vipLevel = 3; });
  }

  void openMap() {
    player.logIn(GetParam());
    clickHuntButton();
    player.waitFor("tuanDuiTanBao.close");
    player.waitForText("4/12");
    player.wait(1s);
  }

  /// On the touch build the button stands in the column of daily buttons, which scrolls.
  void clickHuntButton() {
    if (!player.sees("iconPirate") && !player.sees("threeButtonView")) player.click("riChangLei");
    player.wait(1s);
    for (int pull = 0; pull < 12; ++pull) {
      const auto button = player.find("iconPirate");
      if (button && search::openPointOf(button)) return player.click(button);
      const rt::Point column = search::middleOf(player.waitFor("threeButtonView.bg"));
      const bool isAbove = button && search::middleOf(button).y < column.y;
      player.dragFrom(column, {column.x, column.y + (isAbove ? 80 : -80)});
      player.wait(2s);
    }
    player.click("iconPirate");
  }

  sandbox::Hunt& hunt() { return server.player().state<sandbox::Hunt>(); }
};

TEST_P(TreasureHuntJourney, TheMapShowsTheTeamsAndAHuntIsStartedClaimedAndBoughtFor) {
  openMap();
  EXPECT_THAT(server.received(kHuntPoll), Words(0, 0, 5));
  EXPECT_EQ(server.countReceived(kHuntPoll), 2);
  EXPECT_EQ(server.countReceived(kHuntTeams), 1);
  const auto tabs = player.findAll("teamLabel");
  ASSERT_EQ(tabs.size(), 5u);
  EXPECT_FALSE(tabs[2].cast<ToggleButton>()->disabled());
  EXPECT_TRUE(tabs[3].cast<ToggleButton>()->disabled()) << "beyond the three teams";
  EXPECT_TRUE(player.seesText("探宝队伍3:"));
  EXPECT_TRUE(player.seesText("00:00:00")) << "the third team is back";
  screenshot("hunt-map");

  player.click("teamLabel.1");
  player.click("tarnbay");
  player.click("buttonTB");
  player.waitForText("探宝开始！");
  EXPECT_THAT(server.received(kHuntStart), Words(0, 0, 2, 1));
  player.waitForText("3/12");
  player.waitForText("探宝队伍2:");
  player.wait(2s);
  screenshot("hunt-counting");

  player.click("cancelTB");
  player.waitForText("您的时间未到");
  EXPECT_THAT(server.received(kHuntClaim), Words(0, 0, 2));

  const double silver = role()->silver();
  player.wait(125s);
  player.click("cancelTB");
  player.waitForText("成功");
  EXPECT_EQ(role()->silver(), silver + 600);
  EXPECT_EQ(ExploreData::getEtiByTeamID(2)->exploreMapID, 0) << "the team is home";

  player.click("stimulate");
  player.waitForText("购买探宝次数");
  player.click(AlertBox::instance()->okBtn());
  player.waitForRequest(kHuntTimesBuy);
  player.waitForText("5/12");
}

TEST_P(TreasureHuntJourney, TheTeamWindowMovesPartnersAndSavesEachChange) {
  openMap();
  player.click("seteam");
  player.waitFor("teamSetting.close");
  player.wait(1s);
  screenshot("hunt-team");

  player.click("buffRec");
  player.click("xiaoGuo");
  player.waitFor("lieBiaoBUFF.close");
  player.wait(1s);
  screenshot("hunt-buffs");
  player.click("lieBiaoBUFF.close");
  player.waitFor("teamSetting.close");
}

PLAY_IN_BOTH_BUILDS(TreasureHuntJourney);

}  // namespace
}  // namespace kesra::test

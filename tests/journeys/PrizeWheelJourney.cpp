#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FoldedMenu.h"
#include "data/model/activity/ErnieMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "modules/turnplate/model/business/TurnPlateProxy.h"
#include "modules/turnplate/model/vo/TurnPlateVO.h"
#include "modules/turnplate/view/component/TurnPlatePanel.h"
#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "modules/turnplate/view/mediators/TurnPlateMediator.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Draws.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

using sandbox::Player;
using turnplate::TurnPlateWnd;

constexpr int kWheelList = 10297, kWheelSpin = 10298;
constexpr int kSpringWheel = 301, kFavourWheel = 302, kGoldDraw = 123;

class PrizeWheelJourney : public BothBuildsJourney {
 protected:
  static rt::Ref<TurnPlateWnd> wheel() {
    return rt::facade()
        .retrieveMediator(turnplate::TurnPlateMediator::NAME)
        ->viewComponent()
        .cast<turnplate::TurnPlatePanel>()
        ->wnd();
  }

  /// The touch builds keep the menu's second bar folded, five buttons at a time.
  void clickMenu(std::string_view key) { clickInSecondBar(player, isTouch(), key); }

  void openWheel(std::string_view button = "turnplateBtnSp.turnplateBtn", rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    clickMenu(button);
    player.waitFor("luckyWin.circleStart");
    player.wait(std::chrono::milliseconds(1100));
  }

  void waitForTheStop() {
    player.waitUntil("the wheel's stop", [] { return !wheel()->m_luckyWin_circleStart->disabled(); });
  }

  /// A result of the spring wheel: prize 301205 (slot 4 of the middle tier), 40 favour, gift gold 777.
  static sandbox::Body springResult(int activity = kSpringWheel) {
    return Player::head().u32(activity, 0, 1, 0).u64(1'280'000, 8600, 777).u32(0, 1).u32(17, 40).u64(940).u32(301205);
  }
};

TEST_P(PrizeWheelJourney, AFreeSpinStopsOnThePrizeAndThenTheSpinIsPaid) {
  openWheel();
  EXPECT_THAT(server.received(kWheelList), Words(0, 0, kSpringWheel));
  player.waitForText("免费次数:1/3");
  player.waitForText("红胡子");
  // The wheel stays on the parchment: it ends no lower than the winners' box beside it.
  const rt::Rect disc = player.find("luckyWin.luckyTurnplate")->globalBounds();
  EXPECT_LE(disc.y + disc.height, player.find("luckyWin.txtBox")->globalBounds().bottom());
  screenshot("prize-wheel");

  const int lists = server.countReceived(kWheelList);
  player.click("luckyWin.circleStart");
  player.waitForRequest(kWheelSpin);
  EXPECT_THAT(server.received(kWheelSpin), Words(0, 0, kSpringWheel));
  player.waitUntil("the spin", [] { return wheel()->m_luckyWin_circleStart->disabled(); });
  // The server and the wheel agree on the tier: the light runs to the prize the server chose.
  const auto shown = rt::facade().retrieveProxy<turnplate::TurnPlateProxy>()->m_Data;
  ASSERT_LT(shown->m_CurrSelectIndex, std::ssize(shown->m_BonusList));
  EXPECT_EQ(rt::toInt(shown->m_BonusList[shown->m_CurrSelectIndex]["id"]), shown->m_CurrMsg20298->rewardId);
  player.wait(std::chrono::milliseconds(700));
  screenshot("prize-wheel-spinning");
  waitForTheStop();
  player.waitUntil("the list after the stop", [&] { return server.countReceived(kWheelList) > lists; });
  player.waitForText("消耗金币:20");

  player.click("luckyWin.circleStart");
  player.waitForText("你确定要花费20金币吗？");
  screenshot("prize-wheel-confirm");
  const double gold = role()->gold();
  player.click("okBtn");
  player.waitForRequest(kWheelSpin);
  waitForTheStop();
  EXPECT_EQ(role()->gold(), gold - 20);

  server.replaceNextReply(kWheelSpin, Player::head().u32(kSpringWheel, 3, 0, 0).u64(0, 0, 0).u32(0, 0, 0));
  player.click("luckyWin.circleStart");
  player.click("okBtn");
  player.waitForText("您的金币不足");
  EXPECT_EQ(role()->gold(), gold - 20);

  player.click("luckyWin.close");
  player.waitUntilGone("luckyWin.circleStart");
}

TEST_P(PrizeWheelJourney, AResultThatComesAfterTheCloseBringsItsRewardsAtOnce) {
  openWheel();
  server.replaceNextReply(kWheelSpin, [](Player& peer, sandbox::Request&) {
    peer.after(1500, [](Player& later) { later.push(20298, springResult()); });
  });
  player.click("luckyWin.circleStart");
  player.waitForRequest(kWheelSpin);
  player.click("luckyWin.close");
  player.waitUntilGone("luckyWin.circleStart");
  player.waitUntil("the late result", [] { return role()->giftGold() == 777; });
}

TEST_P(PrizeWheelJourney, TheFavourWheelKeepsToItsOwnActivity) {
  server.prepare([](Player& peer) { peer.state<sandbox::Events>().activities.insert(kFavourWheel); });
  openWheel("turnplateBtnSp1.turnplateBtna");
  EXPECT_THAT(server.received(kWheelList), Words(0, 0, kFavourWheel));
  player.waitForText("免费次数:1/3");
  screenshot("favour-wheel");

  // The gold draw's replies share the ids; its window is closed, so they change nothing.
  server.push(20297, Player::head().u32(kGoldDraw, 0, 0, 3).u64(0).u32(0, 0));
  server.push(20298, springResult(kGoldDraw));
  player.wait(std::chrono::milliseconds(500));
  EXPECT_FALSE(wheel()->m_luckyWin_circleStart->disabled());
  EXPECT_NE(role()->giftGold(), 777);
  player.waitForText("免费次数:1/3");
}

TEST_P(PrizeWheelJourney, FreeSpinsAtTheLimitAskOnceForTheirDueSpin) {
  server.prepare([](Player& peer) {
    sandbox::DrawState& state = peer.state<sandbox::Draws>().activities[kSpringWheel];
    state.freeNum = sandbox::DrawState::kFreeLimit;
    state.lastFree = peer.nowMs() - 4 * 3'600'000;
  });
  openWheel();
  player.waitForText("免费次数:3/3");
  player.wait(std::chrono::seconds(3));
  // The opening's list, and one for the spin that is due.
  EXPECT_EQ(server.countReceived(kWheelList), 2);
}

TEST_P(PrizeWheelJourney, EachIconStandsInTheMiddleOfItsLight) {
  openWheel();
  player.waitForText("免费次数:1/3");
  // The mouse build moves the icons to places of its own; the lights lie under them in either build.
  const std::pair<const char*, const char*> kSlots[] = {
      {"turnPlatends", "endsItemIcon"},    {"turnPlateleven", "elevenItemIcon"}, {"turnPlateten", "tenItemIcon"},
      {"turnPlatenine", "nineItemIcon"},   {"turnPlateight", "eightItemIcon"},   {"turnPlateseven", "sevenItemIcon"},
      {"turnPlatesix", "sixItemIcon"},     {"turnPlatefive", "fiveItemIcon"},    {"turnPlatefour", "fourItemIcon"},
      {"turnPlatethree", "threeItemIcon"}, {"turnPlatetwo", "twoItemIcon"},      {"turnPlateone", "oneItemIcon"},
  };
  for (const auto& [lightKey, iconKey] : kSlots) {
    const rt::Rect light = player.find(std::string("luckyWin.") + lightKey)->globalBounds();
    const rt::Rect icon = player.find(std::string("luckyWin.") + iconKey)->globalBounds();
    EXPECT_NEAR(icon.center().x, light.center().x, 4) << iconKey;
    EXPECT_NEAR(icon.center().y, light.center().y, 4) << iconKey;
  }
}

TEST_P(PrizeWheelJourney, OnALowScreenTheWheelAndTheWinnersEndInsideTheParchment) {
  openWheel("turnplateBtnSp.turnplateBtn", {800, 480});
  player.waitForText("免费次数:1/3");
  // The frame is as high as the screen, and its rim some 20 px deep; what the window holds ends above it. The mouse
  // build's icons stand where it puts them itself, the lowest lower than that rim would leave room for: there the
  // wheel and the lights end as little below them as holds them, and the paper runs on under them.
  const rt::Rect frame = player.find("luckyWin.title")->globalBounds();
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.y + frame.height, 480);
  const rt::Rect lowest = player.find("luckyWin.fourItemIcon")->globalBounds();
  const double foot = frame.y + frame.height - 16;
  const double wheelFoot = isTouch() ? foot : std::max(foot, lowest.y + lowest.height + 3);
  for (const char* key : {"luckyWin.fourItemIcon", "luckyWin.threeItemIcon"}) {
    // Under the icon's foot, beside the wheel, lies the paper, not the frame's dark wood.
    const rt::Rect icon = player.find(key)->globalBounds();
    const std::uint32_t under = player.pixelAt({frame.x + 30, icon.y + icon.height + 2});
    EXPECT_GT((under >> 16 & 0xff) + (under >> 8 & 0xff) + (under & 0xff), 480u) << key << " " << std::hex << under;
  }
  for (const char* key : {"luckyWin.luckyTurnplate", "luckyWin.turnPlatefour", "luckyWin.turnPlatethree",
                          "luckyWin.fourItemIcon", "luckyWin.txtBox"}) {
    const rt::Rect box = player.find(key)->globalBounds();
    EXPECT_LE(box.y + box.height, std::string_view(key) == "luckyWin.txtBox" ? foot : wheelFoot) << key;
    EXPECT_GE(box.y, frame.y) << key;
  }
  // The wheel holds every icon.
  const rt::Rect disc = player.find("luckyWin.luckyTurnplate")->globalBounds();
  for (const char* key : {"luckyWin.fourItemIcon", "luckyWin.tenItemIcon"}) {
    const rt::Rect icon = player.find(key)->globalBounds();
    EXPECT_GE(icon.y, disc.y) << key;
    EXPECT_LE(icon.y + icon.height, disc.y + disc.height) << key;
  }
  // The smaller lights still hold their icons in their middles.
  const rt::Rect light = player.find("luckyWin.turnPlatefour")->globalBounds();
  const rt::Rect icon = player.find("luckyWin.fourItemIcon")->globalBounds();
  EXPECT_NEAR(icon.center().x, light.center().x, 4);
  EXPECT_NEAR(icon.center().y, light.center().y, 4);
  screenshot("prize-wheel-low");
}

TEST_P(PrizeWheelJourney, TheLargeScreenShowsTheWheelTwiceAsLargeInTheMiddle) {
  openWheel("turnplateBtnSp.turnplateBtn", {1920, 1080});
  player.waitForText("免费次数:1/3");
  // The design size doubled, in the middle of the stage.
  EXPECT_EQ(wheel()->x(), 208);
  EXPECT_EQ(wheel()->y(), 10);
  // Each icon stands inside its light, in either build.
  const rt::Rect light = player.find("luckyWin.turnPlatends")->globalBounds();
  const rt::Rect icon = player.find("luckyWin.endsItemIcon")->globalBounds();
  EXPECT_GE(icon.x, light.x);
  EXPECT_GE(icon.y, light.y);
  EXPECT_LE(icon.x + icon.width, light.x + light.width);
  EXPECT_LE(icon.y + icon.height, light.y + light.height);
  // Drawn as large in its light as on the small screen, and in its middle.
  EXPECT_GE(icon.width, light.width * 0.7);
  EXPECT_NEAR(icon.center().x, light.center().x, 4);
  EXPECT_NEAR(icon.center().y, light.center().y, 4);
  // The prizes' counts are drawn as large beside the doubled icons as on the small screen: 30 energy among them.
  std::vector<double> heights;
  for (const auto& node : search::shownFrom(player.find("luckyWin"))) {
    const auto count = node.as<rt::TextBox>();
    if (count && count->text() == "30") heights.push_back(count->textHeight());
  }
  ASSERT_FALSE(heights.empty());
  for (const double height : heights) EXPECT_GE(height, 2 * 12);
  // Each count stands at 15, 30 from its slot, as on the small screen, whatever size its figures are drawn at.
  int counts = 0;
  for (const auto& slot : wheel()->m_IconList) {
    const auto parent = slot ? slot->parent() : nullptr;
    if (!parent) continue;
    for (const auto& node : parent->children()) {
      const auto count = node.as<rt::TextBox>();
      if (!count || count->text().empty()) continue;
      if (std::abs(count->x() - slot->x() - 15) > 40 || std::abs(count->y() - slot->y() - 30) > 40) continue;
      ++counts;
      EXPECT_NEAR(count->x(), slot->x() + 15, 1) << count->text();
      EXPECT_NEAR(count->y(), slot->y() + 30, 1) << count->text();
    }
  }
  EXPECT_GE(counts, 6);
  screenshot("prize-wheel-large");
}

PLAY_IN_BOTH_BUILDS(PrizeWheelJourney);

}  // namespace
}  // namespace kesra::test

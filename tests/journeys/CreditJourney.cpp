/*
 * Drives the points lottery and the points shop behind it through the client's own controls,
 * checking both the labels on the stage and the words of the requests that the sandbox server
 * receives. One test measures how the prize pools are laid out and scrolled on a large screen. The
 * other spends a free draw and then buys goods, so its later figures rest on its earlier steps:
 * the balance that the draw leaves untouched is the one the purchase is taken from.
 */
#include "FoldedMenu.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kCreditTimeRequest = 10304, kCreditCounterRequest = 10289, kCreditDrawRequest = 10350,
              kCreditBuyRequest = 10339;

class CreditJourney : public BothBuildsJourney {
 protected:
  // Opens the lottery at the default screen size and returns once the counter request has gone out
  // and the window has had time to settle. The layout test needs its own screen size, so it
  // repeats the navigation itself.
  void openCredit() {
    player.logIn(GetParam());
    clickInSecondBar(player, isTouch(), "CreditSP.Credit");
    player.waitForText("积分抽奖");
    player.waitUntil("the points shop's activity asked",
                     [&] { return server.countReceived(kCreditCounterRequest) > 0; });
    player.wait(std::chrono::milliseconds(800));
  }
};

TEST_P(CreditJourney, ThePoolsStandSideBySideAndMoveByWholeColumnsOnTheLargeScreen) {
  player.logIn(GetParam(), {1920, 1080});
  clickInSecondBar(player, isTouch(), "CreditSP.Credit");
  player.waitForText("深海蓝晶");
  player.wait(std::chrono::milliseconds(800));
  // Looks the label up afresh on each call, so a position read after a scroll is the current one.
  const auto at = [&](const char* name) { return search::byText(name)->globalBounds(); };
  // Both pools' lists start on one line, under their captions, where the large screen doubles their y.
  EXPECT_NEAR(at("深海蓝晶").y, at("朗姆酒").y, 0.5);
  // These are the opening positions that later ones are held against: one press right must bring
  // 礼金 from the second column's x to the first's.
  const double first = at("深海蓝晶").x, second = at("礼金").x, top = at("深海蓝晶").y;
  EXPECT_GT(at("沉船宝箱").y, top) << "a column holds two prizes";
  // The special pool's arrow brings its last column; its prizes move by whole columns. A filled list starts one pixel
  // along its way, which is all that they may stand apart from the columns of the opening.
  constexpr double kFirstPosition = 1;
  player.click("ShopChoujiang.Keng.pageBox_rec_0.rightpage");
  // The columns need time to come to rest; measured sooner, they could still be between two
  // places.
  player.wait(std::chrono::milliseconds(1500));
  EXPECT_NEAR(at("礼金").x, first, kFirstPosition + 0.01) << "the first column";
  EXPECT_NEAR(at("藏宝图").x, second, kFirstPosition + 0.01) << "the last column";
  EXPECT_NEAR(at("藏宝图").y, top, 0.5);
  player.click("ShopChoujiang.Keng.pageBox_rec_0.leftpage");
  player.wait(std::chrono::milliseconds(1500));
  EXPECT_NEAR(at("深海蓝晶").x, first, kFirstPosition + 0.01) << "and back";
}

TEST_P(CreditJourney, TheLotteryRaisesItsChanceDrawsAndTheShopSellsForPoints) {
  openCredit();
  EXPECT_THAT(server.received(kCreditCounterRequest), Words(0, testing::_, 6));
  EXPECT_EQ(player.textOf("ShopChoujiang.Top.JiFen.rate"), "2400");
  EXPECT_EQ(player.textOf("ShopChoujiang.Top.Teshu.rate"), "10%");
  EXPECT_EQ(player.textOf("ShopChoujiang.Txt.MFCiShuTxt"), "1");
  EXPECT_EQ(player.textOf("ShopChoujiang.Txt.FFCiShuTxt"), "4");
  EXPECT_EQ(player.textOf("ShopChoujiang.Txt.XhJifenTxt"), "0") << "the day's first draw is the free one";
  screenshot("credit");

  // The chance opens at its floor of 10%, so lowering it is refused; two raises then give 12% and
  // leave 88% to the ordinary pool.
  player.click("ShopChoujiang.Top.Teshu.jian");
  player.waitForText("几率已经到达最低，不可以继续减少");
  player.click("ShopChoujiang.Top.Teshu.jia");
  player.click("ShopChoujiang.Top.Teshu.jia");
  EXPECT_EQ(player.textOf("ShopChoujiang.Top.Teshu.rate"), "12%");
  EXPECT_EQ(player.textOf("ShopChoujiang.Top.PuTong.rate"), "88%");
  EXPECT_EQ(player.textOf("ShopChoujiang.Top.ZhuFu.rate"), "20");

  player.click("ShopChoujiang.Top.choujiang");
  player.waitForRequest(kCreditDrawRequest);
  // The chance travels in hundredths of a percent: 12% is sent as 1200.
  EXPECT_THAT(server.received(kCreditDrawRequest), Words(0, testing::_, 1200));
  player.waitForText("你获得了：");
  // The price turning from 0 to 150 shows that the free draw is used up and the labels refreshed,
  // so the checks below can read them at once.
  player.waitUntil("the count asked again", [&] { return player.textOf("ShopChoujiang.Txt.XhJifenTxt") == "150"; });
  EXPECT_EQ(player.textOf("ShopChoujiang.Top.Teshu.rate"), "10%") << "back at the base";
  EXPECT_EQ(player.textOf("ShopChoujiang.Top.JiFen.rate"), "2400") << "the free draw took no points";
  EXPECT_EQ(player.textOf("ShopChoujiang.Top.ZhuFu.rate"), "35");
  EXPECT_EQ(role()->integralNum(), 2400);

  const auto tabs = player.findAll("labelTeam.teamLabel");
  ASSERT_EQ(tabs.size(), 2u);
  // The second tab starts disabled, and a click before it is enabled would not open the shop.
  player.waitUntil("the points shop open", [&] { return !tabs[1].cast<ToggleButton>()->disabled(); });
  player.click(tabs[1]);
  player.waitFor("ShopJifen.Left.pageBox.spotpage");
  player.waitUntil("the first page", [&] { return player.textOf("ShopJifen.Left.pageBox.spotpage") == "1/2"; });
  player.click("ShopJifen.Left.pageBox.nextPage");
  EXPECT_EQ(player.textOf("ShopJifen.Left.pageBox.spotpage"), "2/2");
  // A press on the last page leaves it at 2/2 and does not wrap round.
  player.click("ShopJifen.Left.pageBox.nextPage");
  EXPECT_EQ(player.textOf("ShopJifen.Left.pageBox.spotpage"), "2/2");
  player.click("ShopJifen.Left.pageBox.backPage");
  EXPECT_EQ(player.textOf("ShopJifen.Left.pageBox.spotpage"), "1/2");
  // Activity 149 runs after 147, so its goods are the offers.
  player.waitForText("藏宝图");
  screenshot("credit-shop");

  player.click("ShopJifen.right.tejiakuang.enter");
  player.waitFor("tishikuang.OK");
  player.type("tishikuang.Counttext2", "3");
  player.waitForText("30积分");
  player.click("tishikuang.OK");
  player.waitForRequest(kCreditBuyRequest);
  // The last two words are the goods' id and the count typed.
  EXPECT_THAT(server.received(kCreditBuyRequest), Words(0, 0, 1492, 3));
  player.waitForText("购买成功!你花费30点积分购买物品:");
  // Three pieces at 10 points cost 30, and 2400 - 30 = 2370.
  player.waitUntil("the balance", [&] { return player.textOf("ShopJifen.right.jifen") == "2370"; });
}

}  // namespace

PLAY_IN_BOTH_BUILDS(CreditJourney);

}  // namespace kesra::test

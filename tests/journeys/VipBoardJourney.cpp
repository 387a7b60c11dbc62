#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Notification.h"
#include "sandbox/server/Player.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kDailyStateRequest = 10214, kVipGiftRequest = 10295;

class VipBoardJourney : public BothBuildsJourney {
 protected:
  void openBoard() {
    player.click("playerHead.playerVIP.vipBtn");
    player.waitForText("VIP 5");
    player.wait(std::chrono::milliseconds(1500));
  }
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(VipBoardJourney, TheBoardShowsOnTheDaysStateAndClaimsThroughTheDailyBonus) {
  player.logIn(GetParam());
  heard->listen("msg10213");
  const auto asked = server.countReceived(kDailyStateRequest);
  openBoard();
  EXPECT_GT(server.countReceived(kDailyStateRequest), asked);
  EXPECT_EQ(player.textOf("vipExpMC.mcText"), "5200/7000");
  EXPECT_TRUE(player.seesText("尊贵的VIP5会员"));
  // The texts give the levels' numbers; the pictures beside them are gems, not the number again in the digits' red.
  EXPECT_EQ(player.textOf("levelVIP"), "VIP 5");
  const rt::Rect level = player.find("levelVIPImg")->globalBounds(), next = player.find("vLevelImg")->globalBounds();
  EXPECT_LT(player.shareOf(level, 0xA8322A, 24), 0.01);
  for (const rt::Rect& picture : {level, next}) EXPECT_LT(player.plainShare(picture), 0.9) << "a picture stands there";
  EXPECT_FALSE(player.find("awardButton")->mouseEnabled()) << "not claimable today";
  screenshot("vip-board");

  server.push(30214, Player::head().u32(0, 1, 0, 1));
  player.waitUntil("the reward claimable", [&] {
    const auto claim = player.find("awardButton");
    return claim && claim->mouseEnabled();
  });
  player.click("awardButton");
  EXPECT_EQ(heard->count("msg10213"), 1u);
  EXPECT_FALSE(player.find("awardButton")->mouseEnabled());

  player.click("close");
  player.waitUntilGone("awardButton");
  // Closed by its button, the board opens again at the next press; the touch builds build it afresh.
  openBoard();
  EXPECT_TRUE(player.sees("awardButton"));
}

TEST_P(VipBoardJourney, TheMarksTellWhichLevelsHaveAPrivilege) {
  player.logIn(GetParam());
  openBoard();
  // The first row is the free revival, which VIP 2 has and VIP 1 has not: a green tick against a faded cross.
  constexpr std::uint32_t kTick = 0x5FC23A;
  const auto names = player.findAll("nameText");
  const auto revival = std::ranges::find_if(
      names, [](const auto& name) { return search::textsIn(name) == std::vector<std::string>{"免费复活"}; });
  ASSERT_NE(revival, names.end());
  const auto mark = [&](int column) {
    return (*revival)->parent()->getChildByName("trueFalseIcon_" + std::to_string(column));
  };
  EXPECT_LT(player.shareOf(mark(0)->globalBounds(), kTick), 0.01);
  EXPECT_GT(player.shareOf(mark(1)->globalBounds(), kTick), 0.04);
  // The highlight of the player's level runs down the rows that the list shows, and no further.
  // The list shows four rows; the ones below them wait to be scrolled into view.
  std::vector<double> bottoms;
  for (const auto& row : player.findAll("rowbg")) bottoms.push_back(row->globalBounds().bottom());
  std::ranges::sort(bottoms);
  ASSERT_GE(bottoms.size(), 4u);
  const double rowsBottom = bottoms[3];
  const rt::Rect highlight = player.find("chooseBox")->globalBounds();  // the only one that is not transparent
  EXPECT_NEAR(highlight.x, player.find("col5")->globalBounds().x, 1) << "VIP 5";
  EXPECT_LE(highlight.bottom(), rowsBottom + 2);
  EXPECT_GE(highlight.bottom(), rowsBottom - 2);
}

TEST_P(VipBoardJourney, TheVipGiftsClaimBringsTheBoard) {
  player.logIn(GetParam());
  if (isTouch() && !player.sees("advanceVip")) player.click("huoDongLei");
  player.click("advanceVip");
  player.waitFor("panelTip.okBtn");
  player.click("panelTip.okBtn");
  player.waitForRequest(kVipGiftRequest);
  player.waitForText("VIP 5");
  EXPECT_GT(role()->vipDayInterval, 0);
}

TEST_P(VipBoardJourney, TheBarFillsItsTroughAtEverySize) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 800) restart();
    player.logIn(GetParam(), screen);
    openBoard();
    // The board stands in the middle of the screen as it is drawn, not as it measured while its list was being made.
    const rt::Rect board = player.find("close")->parent()->globalBounds();
    EXPECT_NEAR(board.x + board.width / 2, screen.width / 2.0, 1) << "the board stands at " << board.x;
    const auto holder = player.find("vipExpMC.expMC").cast<rt::Container>();
    ASSERT_TRUE(holder && holder->numChildren() > 0) << "the bar";
    const rt::Rect bar = holder->getChildAt(0)->globalBounds(), trough = player.find("vipExpMC.trough")->globalBounds();
    EXPECT_GE(bar.x, trough.x);
    EXPECT_LE(bar.right(), trough.right()) << "the bar runs " << bar.right() - trough.right() << " past its trough";
    EXPECT_LT(bar.right(), player.find("levelTxt")->globalBounds().x) << "the bar lies on 再充值";
  }
}

TEST_P(VipBoardJourney, ThePrivilegesRunPastTheRowsThatTheListShowsAndScrollIntoView) {
  {
    player.logIn(GetParam(), {1920, 1080});
    openBoard();
    const rt::Rect shelf = player.find("infoVIP.shelf")->globalBounds();
    const auto last = [&] {
      const auto names = player.findAll("nameText");
      const auto row = std::ranges::find_if(
          names, [](const auto& name) { return search::textsIn(name) == std::vector<std::string>{"批量探宝"}; });
      return row == names.end() ? rt::Rect{} : (*row)->globalBounds();
    };
    EXPECT_FALSE(shelf.contains(last())) << "the last privilege waits below the four rows shown";
    std::vector<rt::Rect> rows;
    for (const auto& row : player.findAll("rowbg")) rows.push_back(row->globalBounds());
    std::ranges::sort(rows, {}, &rt::Rect::y);
    ASSERT_GE(rows.size(), 4u);
    if (isTouch()) {
      // The touch builds drag the rows.
      for (int twice = 0; twice < 2; ++twice) {
        player.dragFrom({rows[0].x + 40, rows[3].y + 10}, {rows[0].x + 40, rows[0].y + 10});
      }
    } else {
      // The mouse build's bar stands beside the rows; its lower arrow ends with the fourth row.
      for (int press = 0; press < 6; ++press) player.clickAt({rows[0].right() + 12, rows[3].bottom() - 8});
    }
    player.waitUntil("the last privilege in view", [&] { return shelf.contains(last()); });
  }
}

}  // namespace

TEST_P(VipBoardJourney, OnALargeScreenThePrivilegesStartUnderTheirHead) {
  player.logIn(GetParam(), {1920, 1080});
  openBoard();
  const rt::Rect head = player.find("infoVIP.head")->globalBounds();
  double top = 1080;
  for (const auto& name : player.findAll("nameText")) top = std::min(top, name->globalBounds().y);
  EXPECT_GT(top, head.y + head.height - 1);
  EXPECT_LT(top, head.y + 2 * head.height) << "the first row stands right under the head";

  // The shelf ends just under the fourth row, with no empty strip beneath it.
  const rt::Rect shelf = player.find("infoVIP.shelf")->globalBounds();
  double bottom = 0;
  for (const auto& row : player.findAll("rowbg")) {
    const rt::Rect shown = row->globalBounds();
    if (shelf.contains(shown)) bottom = std::max(bottom, shown.bottom());
  }
  EXPECT_GT(bottom, shelf.bottom() - 16) << "rows end at " << bottom << ", the shelf at " << shelf.bottom();

  // The bar's track and fill run the length of its trough, inside it.
  const auto bar = player.find("vipExpMC.expMC");
  player.waitUntil("the bar", [&] { return bar->globalBounds().width > 0; });
  const rt::Rect trough = player.find("vipExpMC.trough")->globalBounds();
  const rt::Rect fill = bar->globalBounds();
  EXPECT_GT(fill.width, trough.width - 10)
      << "bar " << fill.x << "+" << fill.width << " in " << trough.x << "+" << trough.width;
  EXPECT_LE(fill.x + fill.width, trough.x + trough.width + 1);
  EXPECT_LE(fill.y + fill.height, trough.y + trough.height + 1);
  screenshot("vip-board-large");
}

PLAY_IN_BOTH_BUILDS(VipBoardJourney);

}  // namespace kesra::test

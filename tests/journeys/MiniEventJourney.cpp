/*
 * Drives the blessing, jump and gold draw windows as a player would and checks three things
 * against each other: what the window shows, which requests the sandbox server received, and what
 * the player's role then holds. The cases share one fixture that prepares the visitor, opens a
 * window from the second bar and polls buttons. Server state has to be prepared before the login,
 * because the windows show what the server holds by then. Requests are compared word by word, and
 * cases that must send nothing wait a while or for a message before they count zero.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "FoldedMenu.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/text/TextField.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Blessing.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Draws.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/layout/LayoutCheck.h"
#include "ui/motion/ParaCurveHelp.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kMiniBlessCount = 10299, kMiniBlessList = 10300, kMiniBless = 10301;
constexpr int kMiniDrawList = 10297, kMiniDraw = 10298;
// Activity ids, not messages: they travel as a word inside the requests above, so the same draw
// request serves both the jump (303) and the gold draw (123).
constexpr int kMiniBlessing = 83, kMiniJump = 303, kMiniGold = 123;

class MiniEventJourney : public BothBuildsJourney {
 protected:
  // Runs before each test body, so a test's own prepare comes on top of this one, as where the
  // gold is cut from 5000 to 450.
  MiniEventJourney() {
    server.prepare([](Player& visitor) {
      visitor.state<sandbox::Events>().activities.insert(kMiniBlessing);
      visitor.state<sandbox::Events>().activities.insert(kMiniJump);
      visitor.state<sandbox::Character>().gold = 5000;
    });
  }

  // Logs in and leaves the window open, so it is called once per test and after every
  // server.prepare that the window should reflect. `shown` names a control inside the window; the
  // extra 800 ms run after it has appeared, before the test measures or clicks.
  void open(std::string_view button, std::string_view shown) {
    player.logIn(GetParam());
    // Clicked only where it shows, so a screen without it goes straight to the bar.
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    clickInSecondBar(player, isTouch(), button);
    player.waitFor(shown);
    player.wait(std::chrono::milliseconds(800));
  }
  /// Each reached stage's light, a pale ring, stands out from what lies behind it: some point across its middle
  /// against the middle of its ring.
  void expectTheLightsToStandOut() {
    // Counted because the loop skips invisible lights: with none visible it would check nothing
    // and still pass.
    int lit = 0;
    for (const auto& light : player.findAll("blessWin.leftPanel.reviveLoadMC")) {
      if (!light->visible()) continue;
      ++lit;
      const rt::Rect box = light->globalBounds();
      const double y = box.y + box.height / 2;
      // The ring is open in its middle, so the pixel at the centre is the background the ring is
      // drawn on.
      const std::uint32_t behind = player.pixelAt({box.x + box.width / 2, y});
      double best = 0;
      // Walks the middle row from the left edge in steps of one; the row crosses the ring on both
      // sides, and a single point with a contrast of 3 is enough.
      for (double x = box.x; x < box.right(); ++x)
        best = std::max(best, layout::contrast(player.pixelAt({x, y}), behind));
      EXPECT_GE(best, 3) << "the light at " << box.x << "," << box.y << " on #" << std::hex << behind;
    }
    EXPECT_GT(lit, 0) << "a stage is reached";
  }
  // A key that yields no Button counts as not enabled, so this can be polled while a window is
  // still filling. A button that isn't disabled but ignores the mouse counts as not enabled too.
  bool enabled(std::string_view key) const {
    const auto button = player.find(key).cast<Button>();
    return button && !button->disabled() && button->mouseEnabled();
  }
};

TEST_P(MiniEventJourney, ABlessingAtTheGoalAddsItsLineAndOffersTheHire) {
  server.prepare([](Player& visitor) {
    // Shown as 99 %, so the goal stands at 100'000.
    visitor.state<sandbox::Blessing>().reviveCount = 99'000;
    // Favour enough, and the partner not yet in the roster: the hire is offered.
    auto& character = visitor.state<sandbox::Character>();
    character.favour = 5000;
    std::erase_if(character.partners, [](const auto& partner) { return partner.templateId == 1039; });
  });
  open("serviveEnterSp.serviveEnter", "blessWin.rightPanel.infoBox.0.buttonQF");
  // Opening the window sends both requests by itself; nothing in it has been clicked yet.
  EXPECT_THAT(server.received(kMiniBlessCount), Words(0, kMiniBlessing));
  EXPECT_THAT(server.received(kMiniBlessList), Words(0, 0, kMiniBlessing));
  player.waitForText("红胡子");
  // At 99 % the partner can be hired: the button shows.
  EXPECT_TRUE(player.sees("blessWin.leftPanel.zhaoMuBtn"));
  expectTheLightsToStandOut();
  screenshot("blessing");
  if (isTouch()) {
    // A long press on the card shows the partner's tip until the finger lifts, wherever that is.
    player.press("blessWin.leftPanel.headCard");
    // Held, not clicked: the finger stays down from the press above until the release below.
    player.wait(std::chrono::milliseconds(700));
    EXPECT_TRUE(player.sees("blessWin.advaTip"));
    // The tip stands beside the card, over the grades' panel as much as over the partner's.
    const auto tip = player.find("blessWin.advaTip"), grades = player.find("blessWin.rightPanel");
    // Siblings are drawn in index order, so the higher index lies on top. The comparison works
    // because both are children of the same window.
    EXPECT_GT(tip->parent()->getChildIndex(tip), tip->parent()->getChildIndex(grades));
    // The finger leaves the card before it lifts, so the release happens away from where the press
    // began.
    rt::stage()->pointerMove({20, 20});
    player.release();
    EXPECT_FALSE(player.sees("blessWin.advaTip"));
  }
  // Read before the click, as the reward is checked only as an increase over it.
  const double silver = role()->silver();
  player.click("blessWin.rightPanel.infoBox.1.buttonQF");
  player.waitForRequest(kMiniBless);
  // The last word is the grade, counted from zero like the boxes: infoBox.1 sends 1.
  EXPECT_THAT(server.received(kMiniBless), Words(0, 0, kMiniBlessing, 1));
  player.waitForText(role()->roleName() + "获得");
  // The grade's rewards, which its line names, are what the prayer gives.
  player.waitUntil("the silver given", [&] { return role()->silver() > silver; });
  // A blessing gains favour, which the window shows at once.
  EXPECT_GT(role()->favour(), 5000);
  EXPECT_EQ(player.textOf("blessWin.rightPanel.opotion"), rt::toText(role()->favour()));
  player.wait(std::chrono::milliseconds(500));
  screenshot("blessing-line");
  EXPECT_EQ(role()->blessNum(), 2);
  // With favour enough the hire goes to the tavern, which answers it.
  player.waitUntil("the hire offered", [&] { return enabled("blessWin.leftPanel.zhaoMuBtn"); });
  player.click("blessWin.leftPanel.zhaoMuBtn");
  player.waitForRequest(10219);
  // The last word is the partner's template id, the same 1039 that was taken out of the roster
  // above.
  EXPECT_THAT(server.received(10219), Words(0, 0, 1039));
  player.click("blessWin.close");
  player.waitUntilGone("blessWin.rightPanel.infoBox.0.buttonQF");
}

// No count is prepared here, so the hire stays hidden, in contrast to the test above.
TEST_P(MiniEventJourney, ABlessingBelowTheGoalFliesTheBallToTheNextPhase) {
  open("serviveEnterSp.serviveEnter", "blessWin.rightPanel.infoBox.0.buttonQF");
  player.waitForText("红胡子");
  EXPECT_FALSE(player.sees("blessWin.leftPanel.zhaoMuBtn"));
  player.click("blessWin.rightPanel.infoBox.2.buttonQF");
  player.waitForRequest(kMiniBless);
  // The ball is there only for its flight, so it has to be caught before the wait and the picture;
  // the stage's text is read once it has gone.
  player.waitFor("blessWin.rightPanel.revivePoint");
  player.wait(std::chrono::milliseconds(700));
  screenshot("blessing-ball");
  player.waitUntilGone("blessWin.rightPanel.revivePoint");
  EXPECT_EQ(player.textOf("blessWin.leftPanel.jieDuan4"), "x6");
}

/// The count is the whole server's: between two looks other captains have blessed, and 刷新 shows their blessings. Each
/// grade's points stand after the word that says what they add.
TEST_P(MiniEventJourney, TheRefreshShowsWhatTheServersOtherCaptainsHaveBlessed) {
  open("serviveEnterSp.serviveEnter", "blessWin.rightPanel.infoBox.0.buttonQF");
  player.waitForText("红胡子");
  const std::string before = player.textOf("blessWin.leftPanel.sysTip");
  // Long enough for others to bless meanwhile; the text must still be the old one, which shows
  // that the click and not time brings the news.
  player.wait(std::chrono::milliseconds(6500));
  EXPECT_EQ(player.textOf("blessWin.leftPanel.sysTip"), before) << "nothing changes before a look";
  player.click("blessWin.leftPanel.refurbish");
  player.waitUntil("the others' blessings", [&] { return player.textOf("blessWin.leftPanel.sysTip") != before; });
  const std::string after = player.textOf("blessWin.leftPanel.sysTip");
  // Position 0 means the text begins with the line, so another captain's blessing has to stand
  // first.
  EXPECT_TRUE(std::ranges::any_of(
      std::vector<std::string>{"独眼杰克获得", "白帆罗兰获得", "老舵手葛恩获得", "银鸥薇拉获得", "红雀米娅获得"},
      [&](const std::string& line) { return after.find(line) == 0; }))
      << after;
  screenshot("blessing-refreshed");
  for (int grade = 0; grade < 3; ++grade) {
    const std::string box = "blessWin.rightPanel.infoBox." + std::to_string(grade);
    EXPECT_EQ(player.textOf(box + ".pointCaption"), "复活度+");
    const rt::Rect caption = player.find(box + ".pointCaption")->globalBounds();
    // Every visible digit is checked, so the order of the cells doesn't matter; the 1 allows for
    // rounding at the edge.
    for (const auto& digit : player.findAll(box + ".numGraph.numberFH")) {
      if (!digit->visible()) continue;
      EXPECT_LE(caption.right(), digit->globalBounds().x + 1) << "grade " << grade << ": the word over a digit";
    }
  }
}

TEST_P(MiniEventJourney, ABlessingWithoutThePicturesOfItsWindowIsToldAndLeavesNothingOpen) {
  // The touch builds find the pictures in the package, the mouse build asks the server for them.
  for (const char* copy : {".png", ".qdat"})
    server.failFile(std::string("images/valtekui/com.quorin.swc.Blessing") + copy);
  // Announced before the login, so the failed load is already expected when it happens.
  expectFault("Blessing");
  // The steps of open() without its wait: the control it waits for must not appear here.
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  clickInSecondBar(player, isTouch(), "serviveEnterSp.serviveEnter");
  player.waitForText("资源加载失败，请重新启动游戏");
  // Gives a window that opens late the time to show before its absence is checked.
  player.wait(std::chrono::milliseconds(2000));
  EXPECT_FALSE(player.sees("blessWin.rightPanel.infoBox.0.buttonQF")) << "texts without their window";
  EXPECT_EQ(server.countReceived(kMiniBless), 0);
}

TEST_P(MiniEventJourney, BlessingButtonsAtTheDailyLimitSendNothing) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Blessing>().today = 5; });
  open("serviveEnterSp.serviveEnter", "blessWin.rightPanel.infoBox.0.buttonQF");
  // enabled() is also false for a missing button, but open() has already seen the first grade's
  // button, so the window is there.
  player.waitUntil("the blessings used up", [&] { return !enabled("blessWin.rightPanel.infoBox.2.buttonQF"); });
  // Clicked although disabled, to show that the click itself sends nothing; the half second leaves
  // a request time to arrive.
  player.click("blessWin.rightPanel.infoBox.2.buttonQF");
  player.wait(std::chrono::milliseconds(500));
  EXPECT_EQ(server.countReceived(kMiniBless), 0);
}

TEST_P(MiniEventJourney, AJumpThrowsItsIconsAndARefusalGivesInputBack) {
  // The tenth helmet jump costs 2.
  server.prepare([](Player& visitor) { visitor.state<sandbox::Draws>().of(visitor, kMiniJump).spent[51003] = 9; });
  open("jumpDudurSp.jumpDudur", "jumpWin.dingBtn");
  // With 9 spent this reads 1; after the one accepted jump below it reads 2.
  EXPECT_EQ(player.textOf("jumpWin.numberTxt1"), "1");
  EXPECT_THAT(server.received(kMiniDrawList), Words(0, 0, kMiniJump));
  player.waitUntil("the jump button", [&] { return enabled("jumpWin.dingBtn"); });
  // The helmets' count shows over the icon's picture, in its lower right corner, from the opening on.
  const auto slot = player.find("jumpWin.itemIcon").cast<rt::Container>();
  // The last child is drawn on top, and more than one is needed for the count to have a picture
  // beneath it. An assertion, because the lines below use that child.
  ASSERT_TRUE(slot && slot->numChildren() > 1);
  const auto count = slot->getChildAt(slot->numChildren() - 1).cast<TextField>();
  ASSERT_TRUE(count) << "the count over the picture";
  EXPECT_EQ(count->text(), "20");
  const rt::Rect icon = slot->globalBounds(), shown = count->globalBounds();
  // For an icon 60 by 60 at the origin, the count must start right of 30 and below 20.
  EXPECT_GT(shown.x, icon.x + icon.width / 2);
  EXPECT_GT(shown.y, icon.y + icon.height / 3);
  player.click("jumpWin.dingBtn");
  player.waitForRequest(kMiniDraw);
  EXPECT_THAT(server.received(kMiniDraw), Words(0, 0, kMiniJump));
  // The icons fly out of the block, wherever the window's main panel stands in it.
  const auto panel = player.find("jumpWin");
  // Searches afresh on each call, since the icons come and go. They are told from the window's
  // other children by being graphs without a name; the curve helper is left out explicitly.
  const auto thrown = [&] {
    std::vector<rt::Ref<rt::Node>> icons;
    const auto window = panel ? panel->parent() : nullptr;
    for (int i = 0; window && i < window->numChildren(); ++i) {
      const auto child = window->getChildAt(i);
      if (child->name().empty() && !child.as<ParaCurveHelp>() && child.as<Graph>()) icons.push_back(child);
    }
    return icons;
  };
  player.waitUntil("the icons thrown", [&] { return !thrown().empty(); });
  // Compared right after the first icons appear, before their flight carries them off: each origin
  // must lie within 24 of the block's on both axes.
  const rt::Point block = player.find("jumpWin.cubeBox")->localToGlobal({0, 0});
  for (const auto& icon : thrown()) {
    const rt::Point at = icon->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, block.x, 24);
    EXPECT_NEAR(at.y, block.y, 24);
  }
  player.wait(std::chrono::milliseconds(400));
  screenshot("jump-game");
  player.waitUntil(
      "the input back after the throw", [&] { return enabled("jumpWin.dingBtn"); }, std::chrono::seconds(15));
  // The record is the scrolling list's copy of the text, in its container.
  EXPECT_NE(player.textOf("cloneTF.jiangLiTxt").find("x 30"), std::string::npos);
  EXPECT_EQ(player.textOf("jumpWin.numberTxt1"), "2");

  // Must be set before the click that it answers. The visitor was given 5000 gold, so the refusal
  // comes from this reply and not from an empty purse.
  server.replaceNextReply(kMiniDraw, Player::head().u32(kMiniJump, 3, 0, 0).u64(0, 0, 0).u32(0, 0, 0));
  player.click("jumpWin.dingBtn");
  player.waitForText("您的金币不足");
  player.waitUntil("the input back after the refusal", [&] { return enabled("jumpWin.dingBtn"); });
}

TEST_P(MiniEventJourney, TheGoldDrawSpinsOncePerClickAndStopsOnThePrize) {
  open("GoldMain.GoldMains", "gold.bt");
  EXPECT_THAT(server.received(kMiniDrawList), Words(0, 0, kMiniGold));
  player.waitUntil("the draw offered", [&] { return enabled("gold.bt"); });
  EXPECT_EQ(player.textOf("cishu"), "5");
  EXPECT_EQ(player.textOf("kehuode"), "150");
  const double gold = role()->gold();
  // The second click lands while the first draw is under way; only one request may reach the
  // server.
  player.click("gold.bt");
  player.click("gold.bt");
  player.waitForRequest(kMiniDraw);
  player.wait(std::chrono::milliseconds(600));
  screenshot("gold-draw-spinning");
  EXPECT_EQ(server.countReceived(kMiniDraw), 1);
  // The text comes once the wheel has stopped, hence the long limit.
  player.waitForText("您获得：150金币", std::chrono::seconds(60));
  // The stake of 100 goes and the prize of 150 comes: 5000 becomes 5050. One of five draws is used
  // and the next stake is 200.
  EXPECT_EQ(role()->gold(), gold - 100 + 150);
  EXPECT_EQ(player.textOf("cishu"), "4");
  EXPECT_EQ(player.textOf("xiazhu"), "200");
  screenshot("gold-draw");
}

// Four draws of five are used, so one is left at a stake of 500. With 450 the player is 50 short,
// and the client asks about payment without sending the draw.
TEST_P(MiniEventJourney, TheGoldDrawOffersPaymentWhenShort) {
  server.prepare([](Player& visitor) {
    visitor.state<sandbox::Draws>().of(visitor, kMiniGold).draws = 4;
    visitor.state<sandbox::Character>().gold = 450;
  });
  open("GoldMain.GoldMains", "gold.bt");
  player.waitUntil("the draw offered", [&] { return enabled("gold.bt"); });
  EXPECT_EQ(player.textOf("cishu"), "1");
  EXPECT_EQ(player.textOf("xiazhu"), "500");
  player.click("gold.bt");
  player.waitForText("您当前的金币余额不足，是否进入充值页面？");
  EXPECT_EQ(server.countReceived(kMiniDraw), 0);
}

// Five draws used leave none: the count reads 0, while stake and prize have no tier left to show.
TEST_P(MiniEventJourney, TheGoldDrawShowsDashesOnceItsTiersAreUsedUp) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Draws>().of(visitor, kMiniGold).draws = 5; });
  open("GoldMain.GoldMains", "gold.bt");
  player.waitUntil("the tiers shown", [&] { return player.textOf("xiazhu") == "-----"; });
  EXPECT_EQ(player.textOf("cishu"), "0");
  EXPECT_EQ(player.textOf("kehuode"), "-----");
  EXPECT_FALSE(enabled("gold.bt"));
}

TEST_P(MiniEventJourney, OnTheLargeScreenTheWindowsAreLaidOutLarge) {
  struct Window {
    // `ready` is awaited after opening and must be gone after closing. `frame` is the background
    // that has to enclose everything in `inside`; `text` is the field whose letter size is
    // measured.
    std::string_view button, frame, ready;
    std::vector<std::string_view> inside;
    std::string_view text, close;
  };
  const Window windows[] = {
      {"serviveEnterSp.serviveEnter",
       "blessWin.bg",
       "blessWin.rightPanel.infoBox.0.buttonQF",
       {"blessWin.leftPanel.sysTip", "blessWin.leftPanel.headCard", "blessWin.rightPanel.infoBox.2.buttonQF",
        "blessWin.rightPanel.infoBox.2.priceText"},
       "blessWin.rightPanel.infoBox.1.priceText",
       "blessWin.close"},
      {"jumpDudurSp.jumpDudur",
       "bg",
       "jumpWin.dingBtn",
       {"jumpWin.textTip1", "jumpWin.numberTxt2", "jumpWin.dingBtn", "cloneTF.jiangLiTxt"},
       "jumpWin.textTip2",
       "jumpWin.close"},
      {"GoldMain.GoldMains", "bg", "gold.bt", {"shijian", "kehuode", "gold.bt", "recItem.4.slot"}, "cishu", "close"},
  };
  // One login serves all three windows, so each is closed before the next opens. Two of them call
  // their background "bg", and a window left open would make that key ambiguous.
  player.logIn(GetParam(), {1920, 1080});
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  int shown = 0;
  for (const Window& window : windows) {
    clickInSecondBar(player, isTouch(), window.button);
    player.waitFor(window.ready);
    player.wait(std::chrono::milliseconds(800));
    const rt::Rect frame = player.find(window.frame)->globalBounds();
    EXPECT_GE(frame.width, 1200) << window.frame << " drawn larger";
    EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= 1920 && frame.y + frame.height <= 1080)
        << window.frame;
    for (std::string_view key : window.inside) {
      const rt::Rect inside = player.find(key)->globalBounds();
      EXPECT_TRUE(inside.x >= frame.x && inside.y >= frame.y && inside.x + inside.width <= frame.x + frame.width &&
                  inside.y + inside.height <= frame.y + frame.height)
          << key;
    }
    // A format without a size counts as 0 and fails.
    EXPECT_GE(player.find(window.text).cast<TextField>()->defaultTextFormat().size.value_or(0), 24) << window.text;
    // The condition on the close button keeps this loop to the blessing window, the only one with
    // grades.
    for (int grade = 0; grade < 3 && window.close == "blessWin.close"; ++grade) {
      // Each grade's item icon is doubled with the window, clear of its name.
      const std::string box = "blessWin.rightPanel.infoBox." + std::to_string(grade) + ".";
      // The icon has no width until its picture has arrived, so measuring earlier would compare an
      // empty box.
      player.waitUntil("the grade's icon", [&] { return player.find(box + "iconGrph")->globalBounds().width > 0; });
      const rt::Rect icon = player.find(box + "iconGrph")->globalBounds();
      EXPECT_GE(icon.width, 80) << box;
      EXPECT_LE(icon.x + icon.width, player.find(box + "txtPinZhi")->globalBounds().x) << box;
      // The grade's count reads as one number: each digit stands against the one after it.
      const auto digit = [&](int cell) { return box + "numGraph." + std::to_string(cell) + ".numberFH"; };
      // Cells count from the right: in 120 the 0 is cell 0 and the 1 is cell 2. So a cell's right
      // edge meets the left edge of the cell before it, and a shorter number ends the loop at its
      // first unseen cell.
      for (int cell = 1; cell < 3 && player.sees(digit(cell)); ++cell) {
        const double right = player.find(digit(cell))->globalBounds().right();
        const double next = player.find(digit(cell - 1))->globalBounds().x;
        EXPECT_NEAR(right, next, 1) << digit(cell) << ": neither apart nor over the next";
      }
    }
    if (window.close == "blessWin.close") {
      // The head card's portrait stands in the card's middle, between the partner's name and the price.
      const std::string card = "blessWin.leftPanel.headCard.";
      player.waitUntil("the portrait", [&] { return player.find(card + "iconHead")->globalBounds().width > 0; });
      const rt::Rect portrait = player.find(card + "iconHead")->globalBounds();
      const rt::Rect back = player.find(card + "cardBg")->globalBounds();
      // Exactly 64 even in the enlarged window, unlike the grades' icons, which must reach 80.
      EXPECT_EQ(portrait.width, 64) << "the tavern's own portrait";
      EXPECT_NEAR(portrait.x + portrait.width / 2, back.x + back.width / 2, 1);
      EXPECT_TRUE(player.find(card + "cardBg")->globalBounds().contains(portrait));
      EXPECT_LE(player.find(card + "nameTxt")->globalBounds().bottom(), portrait.y);
      EXPECT_LE(portrait.bottom(), player.find(card + "opotion")->globalBounds().y);
    }
    screenshot("mini-event-large-" + std::to_string(++shown));
    player.click(window.close);
    player.waitUntilGone(window.ready);
    // The touch build gets a pause after the window has gone, before the bar is used again.
    if (isTouch()) player.wait(std::chrono::milliseconds(600));
  }
}

}  // namespace

// Supplies the builds that GetParam() returns, so each case above runs once per build.
PLAY_IN_BOTH_BUILDS(MiniEventJourney);

}  // namespace kesra::test

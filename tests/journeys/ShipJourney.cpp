#include "FoldedMenu.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/message/Msg20349.h"
#include "modules/commonmultiuse/model/CommonMultiUseRecords.h"
#include "modules/ship/model/ShipNote.h"
#include "modules/ship/view/ShipMediator.h"
#include "modules/ship/view/ShipPanel.h"
#include "modules/ship/view/ShipWin.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Notification.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

using sandbox::Body;
using sandbox::Player;

constexpr std::int64_t kShipDay = 86'400'000;
constexpr rt::Size kFourScreens[] = {{800, 480}, {960, 540}, {1250, 650}, {1920, 1080}};
constexpr int kShipReform = 10251, kShipLook = 10252, kShipTransform = 10287, kShipActivityList = 10150;

/// The veteran's ship: 渡鸦号, the look of its second stage, at level 12 (stage 1, one star), 500 of the 1200
/// experience of its level.
class ShipJourney : public BothBuildsJourney {
 protected:
  void openShip() {
    player.click("corsairSp.corsair");
    waitForShip();
  }
  void waitForShip() {
    player.waitFor("ordinaryReform");
    player.waitForText("渡鸦号");
    player.wait(800ms);
  }
  /// Logs the veteran in on `screen` and opens the ship from the main bar.
  void openShipOn(rt::Size screen) {
    player.logIn(GetParam(), screen);
    clickInMainBar(player, isTouch(), "corsairSp.corsair");
    waitForShip();
  }

  /// Sets the ship before the login.
  void startAt(int level, int experience, int look = 1) {
    server.prepare([=](Player& p) {
      auto& character = p.state<sandbox::Character>();
      character.shipLevel = level;
      character.shipExperience = experience;
      character.shipId = look;
    });
    player.logIn(GetParam());
  }

  std::string textOf(std::string_view key) { return player.waitFor(key).cast<TextField>()->text(); }
  bool disabled(std::string_view key) { return player.waitFor(key).cast<Button>()->disabled(); }

  /// A reform reply: the result, the ship after it and its rolls.
  static sandbox::Body reformReply(int result, int level, std::int64_t experience, std::vector<int> rolls) {
    auto body = Player::head().u32(result).u64(50000, 900, experience).u32(level, rolls.size());
    for (const int roll : rolls) body.u32(roll);
    body.u32(0);
    if (result == 0 || result == 4) body.u64(30);
    return body;
  }

  static rt::Ref<ship::ShipWin> window() {
    const auto panel = rt::facade().retrieveMediator(ship::ShipMediator::NAME)->viewComponent().cast<ship::ShipPanel>();
    return panel->getWin<ship::ShipWin>(ship::ShipNote::SHIP_WIN);
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(ShipJourney, ALargeScreenShowsTheLookInsideItsViewAndTheBoardInsideTheWindow) {
  player.logIn(GetParam(), {1920, 1080});
  clickInMainBar(player, isTouch(), "corsairSp.corsair");
  waitForShip();
  const rt::Rect frame = player.find("bg")->globalBounds();
  EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(frame));
  const rt::Rect view = player.find("viewShip")->globalBounds();
  const auto clips = player.find("shipMCview").cast<rt::Container>();
  player.waitUntil("the look", [&] { return clips->numChildren() > 0; });
  const auto look = clips->getChildAt(0);
  EXPECT_TRUE(view.contains(look->globalBounds())) << "the ship inside its view";
  // The mouse build opens the look board only when asked.
  if (!isTouch()) player.click("tpButton");
  player.waitFor("boardBg");
  {
    for (const auto& cell : player.findAll("cellBg")) {
      if (cell->globalBounds().intersects(frame)) {
        EXPECT_TRUE(frame.contains(cell->globalBounds()));
      }
    }
  }
  for (const char* key : {"boardBg", "ordinaryReform", "advancedReform", "czNumber", "lifeText"}) {
    EXPECT_TRUE(frame.contains(player.find(key)->globalBounds())) << key;
  }
  // The board's looks and the hammer grow with the board and the hammer's caption and count, as they stand on the
  // smaller screens: a look spans most of its cell, the hammer the height of its caption and count.
  int looks = 0;
  for (const auto& cell : player.findAll("cellBg")) {
    const auto view = cell->parent().as<rt::Container>();
    if (!view || !view->visible()) continue;
    for (const char* key : {"tpShipIMG", "tpShipIMG_0"}) {
      const auto holder = view->getChildByName(key).as<rt::Container>();
      if (!holder || holder->numChildren() == 0) continue;
      ++looks;
      EXPECT_GT(holder->globalBounds().width, 0.6 * cell->globalBounds().width) << "look " << looks;
    }
  }
  EXPECT_GE(looks, 2);
  const auto hammer = player.find("iconChuiZi").cast<rt::Container>();
  player.waitUntil("the hammer", [&] { return hammer->numChildren() > 0; });
  const double hammerRow =
      player.find("countBg")->globalBounds().bottom() - player.find("hammerCaption")->globalBounds().y;
  EXPECT_GT(hammer->globalBounds().height, 0.7 * hammerRow) << hammer->globalBounds().height << " in " << hammerRow;
  screenshot("ship-large");
}

// The look board's close and the window's stand apart on every screen: not one red cross right under the other. The
// board's close and caption stand inside its border, the caption whole, not run into the border at the screen's edge.
TEST_P(ShipJourney, TheBoardsCloseStandsApartFromTheWindowsClose) {
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    openShipOn(screen);
    if (!isTouch()) player.click("tpButton");
    const rt::Rect close = player.waitFor("shipSelect.close")->globalBounds();
    const rt::Rect window = player.waitFor("panelcorsair.close")->globalBounds();
    EXPECT_TRUE(close.right() <= window.x || close.x >= window.right())
        << "the board's close at " << close.x << ".." << close.right() << " under the window's at " << window.x << ".."
        << window.right();
    const rt::Rect caption = player.find("boardCaption")->globalBounds();
    EXPECT_FALSE(close.intersects(caption));
    // The parchment's border and its shading run some 3 px in from its edge.
    const rt::Rect inside = player.find("boardBg")->globalBounds().inflated(-3, -3);
    for (const auto& [name, piece] : {std::pair{"close", close}, std::pair{"caption", caption}}) {
      EXPECT_TRUE(inside.contains(piece))
          << "the board's " << name << " at " << piece.x << ".." << piece.right() << ", " << piece.y << ".."
          << piece.bottom() << " on the border of its board at " << inside.x << ".." << inside.right() << ", "
          << inside.y << ".." << inside.bottom();
    }
    EXPECT_LE(caption.right(), screen.width) << "the caption runs off the screen";
    // Nor does the close lie on the corner of the looks' first cell below it.
    for (const auto& cell : player.findAll("normalView.cellBg")) {
      const rt::Rect box = search::drawnBoxOf(cell);
      EXPECT_FALSE(box.intersects(close))
          << "the board's close to " << close.bottom() << " on a look's cell from " << box.x << "," << box.y;
    }
  });
}

// With its looks closed, the mouse build's window does not stand bare right of the view: the closed board's place
// fills it, and the board opens over it.
TEST_P(ShipJourney, TheClosedBoardsPlaceFillsTheWindowsRightSide) {
  if (isTouch()) GTEST_SKIP() << "the touch builds keep the board open";
  onEachScreen(kSmallestAndDrawnScreens, [&](rt::Size screen) {
    openShipOn(screen);
    EXPECT_FALSE(player.sees("boardBg"));
    const rt::Rect frame = player.find("bg")->globalBounds(), view = player.find("viewShip")->globalBounds();
    const auto place = player.find("placeBg");
    ASSERT_TRUE(place && place->visible());
    const rt::Rect filled = place->globalBounds();
    EXPECT_GE(filled.x, view.right());
    EXPECT_LE(filled.right(), frame.right());
    EXPECT_GT(filled.width, 0.6 * (frame.right() - view.right())) << filled.width;
    EXPECT_GT(filled.height, 0.7 * view.height) << filled.height;
    player.click("tpButton");
    const rt::Rect board = player.waitFor("boardBg")->globalBounds();
    EXPECT_TRUE(board.intersects(filled)) << "the board opens in its place";
  });
}

// The ship's stars stand on the row of their caption, 星级, on every screen, inside the stage's box, and about as
// high as its letters: the large screen's column, as wide as on the others, stands them in two rows beside it.
TEST_P(ShipJourney, TheStarsStandBesideTheirCaption) {
  onEachScreen(kFourScreens, [&](rt::Size screen) {
    openShipOn(screen);
    const rt::Rect caption = player.find("starsCaption")->globalBounds();
    const rt::Rect box = player.find("stageBg")->globalBounds();
    auto marks = player.findAll("starShip");
    for (const auto& lit : player.findAll("litStar")) marks.push_back(lit);
    ASSERT_GE(marks.size(), 10u) << "the ten marks and the lit stars under them";
    for (const auto& mark : marks) {
      const rt::Rect star = mark->globalBounds();
      EXPECT_GE(star.x, caption.right()) << "a star at " << star.x;
      EXPECT_NEAR(star.y + star.height / 2, caption.y + caption.height / 2, (caption.height + star.height) / 2)
          << star.y;
      EXPECT_GT(star.height, 0.75 * caption.height) << "a star " << star.height << " high";
      EXPECT_TRUE(box.contains(star)) << "a star at " << star.x << "," << star.y;
    }
  });
}

TEST_P(ShipJourney, AnOrdinaryReformIsStoredDrawnAndFollowedByOneActivityQuestion) {
  player.logIn(GetParam());
  openShip();
  EXPECT_EQ(textOf("currentData.textPower"), "+60");
  EXPECT_EQ(textOf("nextLevelData.textPower"), "+65");
  EXPECT_EQ(textOf("corstxt"), "500/1200");
  EXPECT_TRUE(player.sees("seawaterMC"));
  screenshot("ship");

  const int questions = server.countReceived(kShipActivityList);
  player.click("ordinaryReform");
  player.waitForRequest(kShipReform);
  EXPECT_THAT(server.received(kShipReform), Words(0, 0, 1, 1));
  player.waitForText("获得20经验");
  EXPECT_EQ(role()->shipExp, 7120);
  EXPECT_EQ(textOf("corstxt"), "520/1200");
  player.waitUntil("the activity asked", [&] { return server.countReceived(kShipActivityList) == questions + 1; });

  // The lock holds until 700 ms after the reply.
  player.click("ordinaryReform");
  player.wait(100ms);
  EXPECT_EQ(server.countReceived(kShipReform), 1);
  player.wait(800ms);
  player.click("ordinaryReform");
  player.waitUntil("the second reform", [&] { return server.countReceived(kShipReform) == 2; });
  player.waitForText("获得20经验");
  EXPECT_EQ(server.countReceived(kShipActivityList), questions + 2);

  // Two stars at once: the level rises, and the star clip plays at the new star.
  server.replaceNextReply(kShipReform, reformReply(0, 13, 7900, {50}));
  player.wait(800ms);
  player.click("ordinaryReform");
  player.waitForText("获得50经验");
  EXPECT_EQ(role()->pirateShipLevel, 13);
  EXPECT_EQ(player.findAll("starShip").size(), 8u) << "two stars lit";
}

TEST_P(ShipJourney, GoldReformsAskFirstAndTheFiftyFoldOneSumsUpItsCrits) {
  player.logIn(GetParam());
  openShip();
  player.click("goldReform");
  player.waitForText("你确定要花费10金币改造吗？");
  player.click(AlertBox::instance()->widget("normalPanel.cancelBtn"));
  player.wait(300ms);
  EXPECT_EQ(server.countReceived(kShipReform), 0);
  EXPECT_FALSE(player.waitFor("goldReform").cast<Button>()->disabled());

  // Refused, the lock is free at once.
  player.click("goldReform");
  player.waitForText("你确定要花费10金币改造吗？");
  player.click(AlertBox::instance()->okBtn());
  player.waitForRequest(kShipReform);
  EXPECT_THAT(server.received(kShipReform), Words(0, 0, 2, 1));

  // Fifty rolls with three small crits (ten times the gold gain of 50) and one big.
  std::vector<int> rolls(46, 25);
  for (int crit : {500, 500, 600, 0}) rolls.push_back(crit);
  server.replaceNextReply(kShipReform, reformReply(0, 13, 7950, rolls));
  player.wait(800ms);
  player.click("advancedReform");
  player.waitForText("你确定要花费500金币改造吗？");
  player.click(AlertBox::instance()->okBtn());
  player.waitForRequest(kShipReform);
  EXPECT_THAT(server.received(kShipReform), Words(0, 0, 2, 50));
  player.waitForText("海盗船50次改造完成");
  player.waitForText("改造共出现 3次小暴击 1次大暴击");
  player.waitForText("共获得2750点经验");
  player.wait(150ms);
  screenshot("ship-crit");

  // Failing results show their texts, and the buttons answer again 700 ms later.
  for (const auto& [result, text] : {std::pair{2, "金额不足"}, std::pair{3, "其他错误"}}) {
    player.wait(800ms);
    server.replaceNextReply(kShipReform, reformReply(result, 13, 7950, {}));
    player.click("ordinaryReform");
    player.waitForText(text);
  }
  // Done, at a full row that asks for the transformation: the window follows the stored ship.
  player.wait(800ms);
  server.replaceNextReply(kShipReform, reformReply(4, 21, 21000, {100}));
  player.click("ordinaryReform");
  player.waitForText("当前等级已满，需要幻化才能解锁下一阶。");
  EXPECT_EQ(role()->pirateShipLevel, 21);
  EXPECT_TRUE(player.findAll("starShip").empty());

  // Ticked and confirmed, the box stays away for the day.
  player.wait(800ms);
  player.click("goldReform");
  player.waitForText("你确定要花费10金币改造吗？");
  player.click(AlertBox::instance()->widget("normalPanel.checkbox"));
  player.click(AlertBox::instance()->okBtn());
  const int asked = server.countReceived(kShipReform);
  player.waitUntil("the ticked reform", [&] { return server.countReceived(kShipReform) == asked; });
  player.wait(800ms);
  player.click("goldReform");
  player.waitUntil("a reform without the box", [&] { return server.countReceived(kShipReform) == asked + 1; });
}

TEST_P(ShipJourney, TenStarsAskForTheTransformationAndBringTheNextLook) {
  startAt(10, 4500);
  player.click("corsairSp.corsair");
  player.waitForText("当前等级已满，需要幻化才能解锁下一阶。");
  player.waitForText("海鸥号");
  EXPECT_FALSE(disabled("tpButton"));
  EXPECT_TRUE(player.findAll("starShip").empty()) << "ten stars lit";
  player.waitUntil("a clip on each star", [&] { return window()->starClips() == 10; });
  player.wait(1s);
  screenshot("ship-level10");

  player.click("tpButton");
  player.waitForRequest(kShipTransform);
  player.waitForRequest(kShipLook);
  EXPECT_THAT(server.received(kShipLook), Words(0, 0, 2));
  player.waitForText("开启下一阶段幻化");
  player.waitForText("渡鸦号");
  EXPECT_EQ(role()->pirateShipLevel, 11);
  EXPECT_EQ(role()->shipID, 2);
  EXPECT_EQ(server.countReceived(kShipTransform), 1);
  screenshot("ship-board");
}

TEST_P(ShipJourney, TheLevelsAtEitherEndOfTheTable) {
  startAt(0, 0);
  player.click("corsairSp.corsair");
  player.waitForText("海鸥号");
  EXPECT_EQ(player.findAll("shiftNumber").size(), 1u) << "the first digit hidden";
  EXPECT_EQ(player.findAll("starShip").size(), 10u) << "no star lit";
  // Short of ten stars the touch builds' transform button, which only transforms there, looks and is disabled; the
  // mouse build's opens the looks' board.
  EXPECT_EQ(disabled("tpButton"), isTouch());
  player.wait(1s);
  screenshot("ship-level0");
  player.click("panelcorsair.close");
  player.waitUntilGone("ordinaryReform");

  // The last level but one: a full row that transforms no more.
  server.player().state<sandbox::Character>().shipLevel = 65;
  role()->pirateShipLevel = 65;
  role()->shipExp = 208000;
  player.click("corsairSp.corsair");
  player.waitForText("海鸥号");
  EXPECT_FALSE(disabled("tpButton"));
  player.wait(1s);
  screenshot("ship-level65");
}

TEST_P(ShipJourney, AnotherPlayersShipOnlyShowsAndClosingReopensTheRanking) {
  heard->listen({"OpenRank"});
  player.logIn(GetParam());
  auto other = rt::make<Msg20349>();
  other->shipID = 2;
  other->shipLv = 15;
  other->shipExp = 10550;
  rt::sendNotification("ShipPanelShow", other);
  player.waitForText("渡鸦号");
  player.wait(800ms);
  EXPECT_TRUE(disabled("ordinaryReform"));
  EXPECT_TRUE(disabled("goldReform"));
  EXPECT_TRUE(disabled("advancedReform"));
  EXPECT_FALSE(player.sees("tpButton"));
  EXPECT_EQ(textOf("currentData.textPower"), "+75");
  EXPECT_EQ(textOf("corstxt"), "50/1500");
  screenshot("ship-other");
  player.click("panelcorsair.close");
  player.waitUntil("the ranking asked back", [&] { return heard->count("OpenRank") == 1; });

  openShip();
  EXPECT_FALSE(disabled("ordinaryReform"));
  player.click("panelcorsair.close");
  player.wait(300ms);
  EXPECT_EQ(heard->count("OpenRank"), 1);
}

TEST_P(ShipJourney, TheQuantityDialogBuildsThroughTheShipModule) {
  player.logIn(GetParam());
  auto ask = rt::make<commonmultiuse::CommonMultiUseShowVo>();
  ask->itemName = "改造次数";
  ask->noteName = "ShipMultiUpgrade";
  ask->useMax = 20;
  rt::sendNotification("CommonMultiUseShow", ask);
  player.waitFor("maxBTN");
  EXPECT_TRUE(player.sees("trueBTN"));
}

TEST_P(ShipJourney, TheDoubleActivityOnlyCountsWithItsOwnAnswer) {
  server.prepare([](Player& p) { p.state<sandbox::Events>().activities.insert(176); });
  player.logIn(GetParam());
  openShip();
  player.waitUntil("the activity's answer", [&] { return window()->eventRunning(); });
  // Another activity's answer, over, leaves the double gain standing.
  const std::int64_t now = server.player().nowMs();
  server.push(20304, Body().u32(Player::kSerial, 169, 0).u64(now - 2 * kShipDay, now - kShipDay, 0, 0));
  player.wait(500ms);
  EXPECT_TRUE(window()->eventRunning());
}

TEST_P(ShipJourney, TheLookBoardBrowsesOnlyUnlockedLooks) {
  // Level 42 lies in the fourth stage: it has unlocked four looks, and its rank of 4 lets the touch list choose up to
  // the fourth.
  startAt(42, 50 * 42 * 41, 2);
  player.click("corsairSp.corsair");
  player.waitForText("渡鸦号");
  player.wait(800ms);
  if (isTouch()) {
    player.waitUntil("the look list", [&] { return player.findAll("chShip").size() >= 2; });
    screenshot("ship-looklist");
    const int sent = server.countReceived(kShipLook);
    player.click(player.findAll("chShip").at(0));
    player.waitUntil("a look chosen", [&] { return server.countReceived(kShipLook) == sent + 1; });
    EXPECT_THAT(server.received(kShipLook), Words(0, 0, 1));
    player.waitForText("海鸥号");
    // A tap on the look that the ship now shows chooses nothing anew, and so asks nothing.
    player.wait(800ms);
    player.click(player.findAll("chShip").at(0));
    player.wait(1s);
    EXPECT_EQ(server.countReceived(kShipLook), sent + 1);
    return;
  }
  player.click("tpButton");
  player.waitFor("shipSelect.textPage");
  EXPECT_EQ(textOf("shipSelect.textPage"), "2/6");
  player.click("shipSelect.rightarrow");
  EXPECT_EQ(textOf("shipSelect.textPage"), "3/6");
  player.click("shipSelect.rightarrow");
  EXPECT_EQ(textOf("shipSelect.textPage"), "4/6");
  EXPECT_TRUE(disabled("shipSelect.rightarrow")) << "look 5 needs level 44";
  player.click("shipSelect.rightarrow");
  EXPECT_EQ(textOf("shipSelect.textPage"), "4/6");
  player.wait(500ms);
  screenshot("ship-board-browse");
  player.click("shipSelect.close");
  player.waitForRequest(kShipLook);
  EXPECT_THAT(server.received(kShipLook), Words(0, 0, 4));
  player.waitForText("风暴号");
}

TEST_P(ShipJourney, AReplyAfterTheCloseStillFreesTheLock) {
  heard->listen({"ActivitySendMessage"});
  player.logIn(GetParam());
  openShip();
  server.replaceNextReply(kShipReform, [](Player& p, sandbox::Request& request) {
    p.after(1500, [](Player& later) { later.push(20251, reformReply(2, 12, 7100, {})); });
    (void)request;
  });
  const std::size_t questions = heard->count("ActivitySendMessage");
  player.click("ordinaryReform");
  player.waitForRequest(kShipReform);
  player.click("panelcorsair.close");
  player.waitUntilGone("ordinaryReform");
  // The touch builds took the window down meanwhile: the reply frees the lock and draws nothing.
  player.waitUntil("the late reply", [&] { return heard->count("ActivitySendMessage") > questions; });
  player.wait(800ms);
  openShip();
  const int sent = server.countReceived(kShipReform);
  player.click("ordinaryReform");
  player.waitUntil("a reform sent", [&] { return server.countReceived(kShipReform) == sent + 1; });
}

PLAY_IN_BOTH_BUILDS(ShipJourney);

}  // namespace
}  // namespace kesra::test

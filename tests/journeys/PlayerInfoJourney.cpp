#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "modules/task/model/SearchPathEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/coverflow/CoverFlow.h"
#include "ui/list/ListPanel.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/utils/PlayerSwitches.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kPromote = 10206, kClaimSalary = 10207, kDailyState = 10214;

/// The salary's gain passes in the band of notes, above the menu's buttons that stay and those that close up after
/// the claim, for as long as it shows.
void expectTheGainAboveTheMenu(Driver& player) {
  const auto band = TextBoxWnd2::instance();
  player.waitUntil("the gain passes", [&] { return bool(band->parent()); });
  for (int frame = 0; frame < 25; ++frame) {
    if (!band->parent()) break;
    const auto stage = rt::stage();
    ASSERT_EQ(band->parent(), stage);
    for (int n = stage->getChildIndex(band) + 1; n < stage->numChildren(); ++n) {
      const auto above = stage->getChildAt(n);
      EXPECT_FALSE(above->visible() && above->globalBounds().intersects(band->globalBounds()))
          << above->name() << " over the band after " << frame * 100 << " ms";
    }
    player.wait(100ms);
  }
}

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

  void openTheLogBook(rt::Size screen) {
    player.logIn(GetParam(), screen);
    if (isTouch()) {
      player.click("riChangLei");
      player.wait(1s);
    }
    player.click("logBookBtnSp.logBookBtn");
    player.waitForText("想要更多伙伴");
    player.wait(1500ms);
  }

  /// The log book's topic covers, once they stand: each within the dark shelf, and the one that faces the player
  /// clear of the turned ones beside it, whose names lie under it where they overlap, and as high as that share of the
  /// shelf.
  void expectTheCoversOnTheirShelf(const rt::Ref<rt::Container>& shelf, double filled = 0) {
    rt::Ref<CoverFlow> strip;
    for (int i = 0; i < shelf->numChildren() && !strip; ++i) strip = shelf->getChildAt(i).as<CoverFlow>();
    ASSERT_TRUE(strip);
    const auto facing = strip->getSelectCover();
    ASSERT_TRUE(facing);
    const rt::Rect band = shelf->getChildByName("shelf")->globalBounds(), front = facing->globalBounds();
    EXPECT_GE(front.height, band.height * filled) << front.height << " in a shelf " << band.height;
    // It stands in the shelf's middle, with as much dark band above it as below: a band bare over the covers' heads
    // reads as a strip that lost its row.
    const double above = front.y - band.y, below = band.bottom() - front.bottom();
    EXPECT_LE(std::abs(above - below), band.height / 8) << "the facing cover " << front.y << ".." << front.bottom()
                                                        << " in a shelf " << band.y << ".." << band.bottom();
    int covers = 0;
    for (int i = 0; i < strip->numChildren(); ++i) {
      const auto holder = strip->getChildAt(i).as<rt::Container>();
      for (int j = 0; holder && j < holder->numChildren(); ++j) {
        const auto cover = holder->getChildAt(j).as<Cover>();
        if (!cover) continue;
        ++covers;
        const rt::Rect drawn = cover->globalBounds();
        EXPECT_GE(drawn.y, band.y - 1) << "cover " << covers;
        EXPECT_LE(drawn.bottom(), band.bottom() + 1)
            << "cover " << covers << " hangs below the shelf: " << drawn.bottom() << " under " << band.bottom();
        if (cover != facing) {
          EXPECT_TRUE(drawn.right() <= front.x + 1 || drawn.x >= front.right() - 1)
              << "cover " << covers << " at " << drawn.x << ".." << drawn.right() << " under the facing one at "
              << front.x << ".." << front.right();
        }
      }
    }
    EXPECT_GE(covers, 5);
  }
};

TEST_P(PlayerInfoJourney, TheHeadOpensTheSheetAndTheSalaryIsClaimed) {
  player.logIn(GetParam());
  const int asked = server.countReceived(kDailyState);
  openSheet();
  EXPECT_GT(server.countReceived(kDailyState), asked);
  EXPECT_EQ(text("personal.offeredGold"), "14,000");
  EXPECT_EQ(text("personal.textLevel"), "80");
  EXPECT_EQ(text("personal.nameGuild"), "您当前没有加入公会");
  // The touch builds write his name under the portrait, on its well; the mouse build leaves the place bare.
  if (isTouch()) {
    EXPECT_EQ(text("personal.playerName"), role()->roleName());
    EXPECT_TRUE(player.sees("personal.playerNameWell"));
  } else {
    // Between the portrait's inset and the experience bar lies the window's paper, with no dark well on it.
    const rt::Rect stage = player.find("personal.stage")->globalBounds();
    const rt::Rect bar = player.find("personal.cysExp")->globalBounds();
    const auto pixels = player.pixelsIn({stage.x + 4, stage.bottom() + 2, stage.width - 8, bar.y - stage.bottom() - 4});
    ASSERT_FALSE(pixels.empty());
    const auto dark = std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t rgb) {
      return 3 * (rgb >> 16 & 0xFF) + 6 * (rgb >> 8 & 0xFF) + (rgb & 0xFF) < 800;
    });
    EXPECT_LT(static_cast<double>(dark) / static_cast<double>(pixels.size()), 0.1) << "a bare well under the portrait";
  }
  EXPECT_FALSE(disabled("personal.reward")) << "push 30214 says the salary waits";
  screenshot("player-info");
  const double silver = role()->silver();
  player.click("personal.reward");
  player.waitUntil("the salary", [&] { return role()->silver() == silver + 12000; });
  EXPECT_TRUE(disabled("personal.reward"));
  EXPECT_EQ(server.countReceived(kClaimSalary), 1);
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

TEST_P(PlayerInfoJourney, AfterTheBackKeyClosedTheRankPanelTheHeadOpensTheSheetAgain) {
  player.logIn(GetParam());
  openSheet();
  player.click("personal.comLv");
  player.waitFor("lvObject.levelup");
  player.pressKey(rt::key::Back);
  player.waitUntilGone("personal.close");
  openSheet();
  EXPECT_FALSE(player.sees("lvObject.levelup")) << "the rank panel came back with the sheet";
  player.click("personal.close");
  player.waitUntilGone("personal.close");
}

TEST_P(PlayerInfoJourney, TheTopRankShowsItsSalary) {
  player.logIn(GetParam());
  openSheet();
  player.click("personal.comLv");
  player.waitFor("lvObject.levelup");
  player.clickText("海上霸主");
  player.waitUntil("the top rank's column", [&] { return player.textOf("lvObject.nowMilitary") == "海上霸主"; });
  EXPECT_EQ(text("lvObject.twoInfo"), "沙银：30000 ");
  EXPECT_EQ(text("lvObject.fiveInfo"), "历练值：350 ");
}

TEST_P(PlayerInfoJourney, OnTheLargeScreenTheRankListBeginsAtTheTopOfItsInset) {
  player.logIn(GetParam(), {1920, 1080});
  openSheet();
  player.click("personal.comLv");
  player.waitFor("lvObject.levelup");
  player.wait(1s);
  const rt::Rect inset = player.find("friLevel.listBg")->globalBounds();
  const auto row = player.findAll("militaryChoose").at(0);
  if (isTouch()) {
    rt::Ref<rt::Node> list = row;
    while (list && !list.as<ListPanel>()) list = list->parent();
    ASSERT_TRUE(list) << "the touch rows scroll in a list";
    EXPECT_LE(list->globalBounds().y + list->globalBounds().height, inset.y + inset.height + 1) << "inside the inset";
  }
  // Both builds' rows begin just inside the inset, with no empty band above them.
  EXPECT_NEAR(row->localToGlobal({0, 0}).y - inset.y, std::floor(74 * 1.6) - std::floor(66 * 1.6), 1);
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
  EXPECT_EQ(server.countReceived(kClaimSalary), 1);
  EXPECT_EQ(server.countReceived(kPromote), 0) << "the title button asks for no promotion";
  expectTheGainAboveTheMenu(player);
}

/// Where pictures and replies arrive when they arrive: the menu that closes up after the reply stays beneath the band.
class SalaryOnTheWallClock : public Journey {
 protected:
  SalaryOnTheWallClock() { runOnWallClock(); }
};

TEST_F(SalaryOnTheWallClock, TheGainPassesAboveTheMenu) {
  player.logIn(Scenario::MouseVeteran);
  player.click("designationSp.designation");
  expectTheGainAboveTheMenu(player);
}

TEST_P(PlayerInfoJourney, TheLogBookLeadsTheWay) {
  player.logIn(GetParam());
  std::vector<std::string> routes;
  EventHelper::getInstance()->on(task::SearchPathEvent::SEARCH_PATH_EVENT,
                                 {this, [&](task::SearchPathEvent& event) { routes.push_back(event.automID); }});
  if (isTouch()) {
    player.click("riChangLei");
    player.wait(1s);
  }
  player.click("logBookBtnSp.logBookBtn");
  player.waitForText("想要更多伙伴");  // the middle of five covers
  player.wait(1500ms);
  screenshot("log-book");
  // The treasures' cover, one swipe on, offers both hunts that its text names.
  const rt::Rect shelf = player.find("logBookWin.imageIcon")->globalBounds();
  const rt::Point middle{shelf.x + shelf.width / 2, shelf.y + shelf.height / 2};
  player.dragFrom(middle, {middle.x - 200, middle.y});
  player.waitForText("寻找宝物");
  player.wait(1500ms);
  std::vector<std::string> hunts;
  for (const auto& words : player.findAll("wayToRec.wordText")) hunts.push_back(words.cast<rt::TextBox>()->text());
  EXPECT_THAT(hunts, testing::ElementsAre("深海探宝", "海贼团探宝"));
  player.dragFrom(middle, {middle.x + 200, middle.y});
  player.waitForText("想要更多伙伴");
  player.wait(1500ms);
  // A route leads to its window: the tavern's opens from the partners' cover.
  player.click(player.findAll("wayToRec").at(0));
  player.waitUntilGone("logBookWin.close");
  player.waitFor("odyBtn");
  ASSERT_EQ(routes, (std::vector<std::string>{"1009"}));
  routes.clear();
  player.click("close");
  player.waitUntilGone("odyBtn");

  player.click("teamFighting.promoteBtn");
  player.waitForText("想要变强");  // the first cover
  player.wait(1500ms);
  EXPECT_EQ(player.findAll("wayToRec").size() >= 5, true);
  // The route of an unset flag is grey, tells why and leads nowhere.
  player.click(player.findAll("wayToRec").at(3));
  EXPECT_TRUE(routes.empty());
  // Each route names the window it opens: the training's opens the training tree.
  const auto training = player.findAll("wayToRec").at(4);
  EXPECT_TRUE(std::ranges::any_of(search::shownFrom(training), [](const auto& node) {
    const auto words = node.template as<rt::TextBox>();
    return words && words->text().find("历练") != std::string::npos;
  })) << "the route's words";
  player.click(training);
  ASSERT_EQ(routes, (std::vector<std::string>{"1005"}));
  player.waitUntilGone("logBookWin.close");
  player.waitFor("duNumber");  // the training tree
  routes.clear();
  player.click("close");
  player.waitUntilGone("duNumber");

  player.click("teamFighting.promoteBtn");
  player.waitForText("想要变强");
  player.wait(1500ms);
  player.click(player.findAll("wayToRec").at(0));
  ASSERT_EQ(routes, (std::vector<std::string>{"1001"}));
  player.waitUntilGone("logBookWin.close");
  player.waitFor("symbolblue");  // the workshop
}

TEST_P(PlayerInfoJourney, OnTheLargeScreenTheRouteIconsFillTheirCells) {
  openTheLogBook({1920, 1080});
  const auto cell = player.findAll("wayToRec").at(0);
  const rt::Rect box = cell->globalBounds();
  const auto icon = player.findAll("wayToRec.iconImage").at(0);
  player.waitUntil("the route's icon", [&] { return icon->globalBounds().width > 0; });
  const rt::Rect drawn = icon->globalBounds();
  EXPECT_GE(drawn.width, box.width / 2) << "the icon is drawn for the large screen's cell";
  EXPECT_NEAR(drawn.x + drawn.width / 2, box.x + box.width / 2, 2) << "in the middle of its cell";
  EXPECT_LE(drawn.y + drawn.height, player.findAll("wayToRec.wordText").at(0)->globalBounds().y + 1)
      << "above the route's words";
  // The topic covers are drawn for the large screen's shelf, which they filled only to its middle at their own size.
  expectTheCoversOnTheirShelf(player.find("logBookWin.imageIcon").cast<rt::Container>(), 0.55);
}

TEST_P(PlayerInfoJourney, TheLogBooksCoversStandOnTheirShelfApartFromTheFacingOne) {
  openTheLogBook({1250, 650});
  expectTheCoversOnTheirShelf(player.find("logBookWin.imageIcon").cast<rt::Container>());
}

PLAY_IN_BOTH_BUILDS(PlayerInfoJourney);

/// The settings window is the touch builds' only.
class SettingsJourney : public Journey {
 protected:
  void openSettings() {
    player.click("SetSp.Set");
    player.waitFor("tishikuang.cancel");
    player.wait(500ms);
  }
  bool selected(std::string_view key) { return player.waitFor(key).cast<ToggleButton>()->isSelected(); }
};

TEST_F(SettingsJourney, TheBoxesAreStoredOnlyByTheirButton) {
  player.logIn(Scenario::Veteran);
  openSettings();
  EXPECT_TRUE(selected("tishikuang.MusiccheckBox")) << "sound plays while nothing is stored";
  EXPECT_TRUE(selected("tishikuang.PingbicheckBox")) << "others are hidden while nothing is stored";
  player.screenshot("settings-touch");
  player.click("tishikuang.MusiccheckBox");
  player.click("tishikuang.PingbicheckBox");
  player.click("tishikuang.OK");
  player.waitUntilGone("tishikuang.cancel");
  openSettings();
  EXPECT_TRUE(selected("tishikuang.MusiccheckBox")) << "OK stores nothing";
  player.click("tishikuang.MusiccheckBox");
  player.click("tishikuang.close");
  openSettings();
  EXPECT_TRUE(selected("tishikuang.MusiccheckBox")) << "close stores nothing";

  player.click("tishikuang.MusiccheckBox");
  player.click("tishikuang.PingbicheckBox");
  player.click("tishikuang.cancel");
  player.waitUntilGone("tishikuang.cancel");
  EXPECT_FALSE(PlayerSwitches::isSoundOn());
  EXPECT_TRUE(selected("loudspeaker")) << "the head's loudspeaker shows the sound off at once";
  EXPECT_FALSE(PlayerSwitches::hidesOtherPlayers());
  EXPECT_EQ(BtnStateVO::HIDEBTNSATE(), 1) << "the others are shown";

  restart();
  player.logIn(Scenario::Veteran);
  EXPECT_EQ(BtnStateVO::HIDEBTNSATE(), 1) << "the stored switch holds at the town entry";
  openSettings();
  EXPECT_FALSE(selected("tishikuang.MusiccheckBox"));
  EXPECT_FALSE(selected("tishikuang.PingbicheckBox"));
  player.click("tishikuang.PingbicheckBox");
  player.click("tishikuang.cancel");
  player.waitUntilGone("tishikuang.cancel");
  EXPECT_EQ(BtnStateVO::HIDEBTNSATE(), 0) << "the others are hidden";
}

TEST_F(SettingsJourney, OnTheLargeScreenTheWindowIsDrawnLargerAndCentred) {
  player.logIn(Scenario::Veteran, {1920, 1080});
  openSettings();
  const rt::Rect frame = player.find("tishikuang.poptip")->globalBounds();
  EXPECT_GE(frame.width, 700);
  EXPECT_NEAR(frame.x + frame.width / 2, 960, 2);
  EXPECT_NEAR(frame.y + frame.height / 2, 540, 12) << "the window is centred with its ribbon";
  for (const char* key : {"tishikuang.MusiccheckBox", "tishikuang.cancel", "tishikuang.OK", "tishikuang.close"}) {
    EXPECT_GE(player.find(key)->globalBounds().height, 44) << key;
  }
  player.click("tishikuang.PingbicheckBox");
  player.click("tishikuang.cancel");
  player.waitUntilGone("tishikuang.cancel");
  EXPECT_FALSE(PlayerSwitches::hidesOtherPlayers());
}

}  // namespace
}  // namespace kesra::test

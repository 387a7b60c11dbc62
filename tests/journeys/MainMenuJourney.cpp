#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <ranges>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "data/model/MainType.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/StateImage.h"
#include "journeys/FoldedMenu.h"
#include "journeys/MainMenuJourney.h"
#include "modules/newmainmenu/view/secondarybutton/SecondarySlots.h"
#include "modules/task/model/TaskNote.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Storage.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Tasks.h"
#include "support/Overheard.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/layer/SceneTitle.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/NPC.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {

PLAY_IN_BOTH_BUILDS(MainMenuJourney);

namespace {

constexpr int kActivityTimeRequest = 10304, kFlagReport = 10145;
constexpr int kArenaFlag = 16;

/// A guild of the player's own, and the guild boss, the world boss and the siege running: every event button shows.
void runEveryEvent(sandbox::Player& p) {
  p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
  p.state<sandbox::Events>().guildBoss = true;
  p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen;
  p.state<sandbox::Events>().siege = sandbox::Events::kOpen;
}

/// The holder in a fold's column that its buttons move into.
rt::Ref<rt::Container> holderOf(Driver& player, const std::string& view) {
  const auto column = player.find(view + ".bg")->parent();
  rt::Ref<rt::Container> buttons;
  for (const auto& child : column.cast<rt::Container>()->children()) {
    const auto holder = child.as<rt::Container>();
    if (holder && (!buttons || holder->numChildren() > buttons->numChildren())) buttons = holder;
  }
  return buttons;
}

/// Logs in on a screen on which the mouse build folds its event buttons, and opens the events' fold: the holder of its
/// buttons, or none where the buttons do not fold.
rt::Ref<rt::Container> openTheEventsFold(Driver& player, Scenario scenario, rt::Size screen) {
  player.logIn(scenario, screen);
  player.wait(1s);
  if (!newmainmenu::foldsEventButtons()) return nullptr;
  player.click("huoDongLei");
  player.wait(1s);
  return holderOf(player, "twoButtonView");
}

TEST_P(MainMenuJourney, TheBurstGoesOutOnceAndInOrder) {
  server.prepare([](sandbox::Player& player) { player.state<sandbox::Character>().guildId = 9; });
  enterTown();
  player.wait(11s);

  // The burst is the only place where the faction war's state follows the siege's. The faction war's own module asks
  // for it once before, at the scene's start.
  const std::vector<sandbox::Message>& requests = server.requests();
  const auto second = std::find_if(requests.begin(), requests.end(), [&](const sandbox::Message& request) {
    return request.id == 10342 && &request != &requests.front() && (&request - 1)->id == 10196;
  });
  ASSERT_NE(second, requests.begin());
  std::vector<int> burst, activities;
  for (const sandbox::Message& request : std::ranges::subrange(std::prev(second), requests.end())) {
    if (request.id == 10103) break;
    if (request.id == kActivityTimeRequest) {
      activities.push_back(int(request.body.words().at(1)));
    } else {
      burst.push_back(request.id);
    }
  }
  // These two go out only through the modules that own them.
  std::erase_if(burst, [](int id) { return id == 10157 || id == 10214; });
  EXPECT_THAT(burst,
              testing::ElementsAre(10196, 10342, 10193, 10222, 10240, 10285, 10283, 10261, 10273, 10331, 10333, 10318));
  // The three wheels of the table first, then the fixed list with 167 and 168 twice.
  constexpr int kActivitiesAsked[] = {301, 302, 303, 83,  87,  113, 123, 124, 133, 200, 201, 202, 203, 216, 217,
                                      231, 232, 170, 175, 211, 212, 219, 167, 168, 213, 214, 134, 164, 174, 136,
                                      138, 139, 140, 141, 142, 143, 144, 209, 210, 153, 168, 167, 169, 171, 230};
  EXPECT_THAT(activities, testing::ElementsAreArray(kActivitiesAsked));
  EXPECT_EQ(server.countReceived(10342), 2);
  EXPECT_EQ(server.countReceived(kFlagReport), 0);
  EXPECT_THAT(server.received(10103), Words(0, 9));
}

TEST_P(MainMenuJourney, AVeteranSeesTheButtonsOfHisBuild) {
  enterTown();
  for (const char* key : {"companion", "mybag", "Gj", "worldmap", "activity"}) EXPECT_TRUE(player.sees(key)) << key;
  for (const char* key : {"fishing", "athleticsSp", "playerEXP", "luntan"})
    EXPECT_NE(player.sees(key), isTouch()) << key;
  EXPECT_EQ(player.sees("riChangLei"), isTouch());
  EXPECT_NE(player.textOf("mapNameText"), "");
  screenshot("menu");
}

TEST_P(MainMenuJourney, OnTheLargeScreenTheNextTaskButtonTheDailyMenuAndTheSettingsStayClearOfTheirNeighbours) {
  player.logIn(GetParam(), {1920, 1080});
  const rt::Rect next = player.find("nextTaskButton")->globalBounds();
  EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(next));
  for (const char* key : {"corsair", "email", "lineup", "jingji"}) {
    for (const auto& button : player.findAll(key)) EXPECT_FALSE(next.intersects(button->globalBounds())) << key;
  }
  if (!isTouch()) return;  // the mouse build has no daily menu, and lines its settings up with the event buttons
  // The settings stand below the doubled daily menu, clear of it, and right of it.
  const rt::Rect menu = player.find("riChangLei")->globalBounds(), set = player.find("SetSp.Set")->globalBounds();
  EXPECT_GT(set.y, menu.y + menu.height);
  EXPECT_GT(set.x, menu.right());

  player.click("riChangLei");
  player.wait(1s);
  const rt::Rect column = player.find("threeButtonView.bg")->globalBounds();
  EXPECT_FALSE(next.intersects(column));
  for (const auto& node : search::shownFrom(player.find("threeButtonView"))) {
    if (!node.as<Button>()) continue;
    EXPECT_FALSE(next.intersects(column.intersection(node->globalBounds()))) << search::pathOf(node);
  }
}

TEST_P(MainMenuJourney, OnTheLargeScreenTheBarsShowAllTheirButtonsAndTheLooseOnesMatchTheMenus) {
  player.logIn(GetParam(), {1920, 1080});
  player.wait(2s);
  // The buttons beside the map's name are as tall as the map's button in the touch builds, and fit their grid's
  // cells in the mouse build.
  const double map = player.find("worldmap")->globalBounds().height;
  for (const char* key :
       {"activitySp.activity", "GuoQingSP.GuoQing", "taskPanelSp.taskPanel", "SetSp.Set", "concealBtnSp.concealBtn"}) {
    const auto button = player.find(key);
    if (!button) continue;
    if (isTouch()) {
      EXPECT_GE(button->globalBounds().height, map * 0.5) << key;
    } else if (key != std::string_view("SetSp.Set")) {
      EXPECT_LE(button->globalBounds().width, 73) << key;
    }
  }
  if (!isTouch()) return;
  // The switch of the other players stands below the map's button, in the column of the settings, clear of both.
  const rt::Rect conceal = player.find("concealBtnSp.concealBtn")->globalBounds();
  const rt::Rect set = player.find("SetSp.Set")->globalBounds();
  EXPECT_GE(conceal.y, player.find("worldmap")->globalBounds().bottom());
  EXPECT_LE(conceal.bottom(), set.y);
  EXPECT_NEAR(conceal.x + conceal.width / 2, set.x + set.width / 2, 4);
  // The touch builds' wheel shows fourteen of the bar's buttons at once, as it does on the small screens: side by
  // side, none stacked on another; the rest come round with a swipe.
  std::vector<rt::Rect> shown;
  for (const auto& slot : player.find("mobileMainBtn").as<rt::Container>()->children()) {
    if (slot->name() == "ashy" || !slot->visible() || slot->alpha() <= 0) continue;
    const rt::Rect box = slot->globalBounds();
    EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(box)) << slot->name();
    for (const rt::Rect& other : shown) EXPECT_LE(box.intersection(other).width, 10) << slot->name();
    shown.push_back(box);
  }
  EXPECT_GE(shown.size(), 14u);
}

TEST_P(MainMenuJourney, OnTheLargeScreenTheEventButtonsStandClearOfTheTaskTracer) {
  player.logIn(GetParam(), {1920, 1080});
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  server.push(30043, Body().u32(0, sandbox::Events::kOpen));
  player.waitFor("worldBossSp.worldBoss");
  if (isTouch()) return;  // the touch builds show only the next-task button
  // The tracer's panel, 180 high, from its first tab to its fold button.
  const rt::Rect tab = player.waitFor("max.current.ltbtn")->globalBounds();
  const rt::Rect fold = player.waitFor("max.minbtn")->globalBounds();
  const rt::Rect tracer{tab.x, tab.y, fold.right() - tab.x, 180};
  for (const char* key : {"worldBossSp.worldBoss", "buttonSiegeSp.buttonSiege", "guildBossSp.guildBoss", "SetSp.Set"}) {
    if (const auto button = player.find(key)) {
      EXPECT_FALSE(button->globalBounds().intersects(tracer)) << key;
    }
  }
}

TEST_P(MainMenuJourney, TheEventButtonsStandClearOfTheSettingsOnEveryScreen) {
  server.prepare(runEveryEvent);
  for (const rt::Size screen : {rt::Size{1920, 1080}, rt::Size{1250, 650}}) {
    player.logIn(GetParam(), screen);
    const char* const events[] = {"guildBossSp.guildBoss", "worldBossSp.worldBoss", "buttonSiegeSp.buttonSiege"};
    for (const char* key : events) player.waitFor(key);
    player.wait(1s);
    player.screenshot(
        fmt::format("event-buttons-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
    const rt::Rect set = player.find("SetSp.Set")->globalBounds();
    for (const char* key : events) {
      EXPECT_FALSE(player.find(key)->globalBounds().intersects(set)) << key << " at " << screen.width;
    }
    restart();
  }
}

/// The map's name stands on its plate under the chart's button: the buttons around it leave it a margin, so that it
/// reads as the chart's caption and not as one of theirs; a wider one on the screens 540 high or less, where the
/// settings join the switch below it.
TEST_P(MainMenuJourney, TheMapsNameStandsClearOfTheButtonsAroundItOnEveryScreen) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    const double margin = screen.height <= 540 ? 12 : 8;
    const rt::Rect plate = player.find("current_MapName")->globalBounds().inflated(margin, margin);
    for (const char* key :
         {"SetSp.Set", "concealBtnSp.concealBtn", "riChangLeiSp.riChangLei", "huoDongLeiSp.huoDongLei",
          "activitySp.activity", "GuoQingSp.GuoQing", "friendsBtnSp.friendsBtn", "homePageSp.homePage",
          "luntanSp.luntan", "gmButtonSp.gmButton"}) {
      if (!player.sees(key)) continue;
      const rt::Rect button = player.find(key)->globalBounds();
      EXPECT_FALSE(button.intersects(plate))
          << key << " at " << button.x << "," << button.y << " " << button.width << "x" << button.height;
    }
  }
}

/// The buttons at the top of the town stand apart: the friends' small button a little right of the exciting
/// activities', not against its caption; and all of them clear of the place's title while it shows.
TEST_P(MainMenuJourney, TheTopButtonsStandApartAndClearOfThePlacesTitleOnEveryScreen) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768},
                                rt::Size{1136, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    player.wait(500ms);
    rt::Rect title;
    for (const auto& node : search::shownFrom(SceneUtils::gameScene())) {
      if (dynamic_cast<SceneTitle*>(node.get()) && node->globalBounds().width > 0) title = node->globalBounds();
    }
    ASSERT_GT(title.width, 0) << "no place's title";
    SCOPED_TRACE(fmt::format("the title at {},{} {}x{}", title.x, title.y, title.width, title.height));
    for (const char* key : {"activitySp.activity", "GuoQingSP.GuoQing", "friendsBtnSp.friendsBtn",
                            "huoDongLeiSp.huoDongLei", "riChangLeiSp.riChangLei", "taskPanelSp.taskPanel"}) {
      if (!player.sees(key)) continue;
      // The mouse build's smallest screen stands its folds in a row at the top, where the title's band passes.
      if (!isTouch() && screen.height < 500 && std::string_view(key).ends_with("Lei")) continue;
      const rt::Rect button = player.find(key)->globalBounds();
      EXPECT_FALSE(button.intersects(title))
          << key << " at " << button.x << "," << button.y << " " << button.width << "x" << button.height;
    }
    if (!player.sees("activitySp.activity") || !player.sees("friendsBtnSp.friendsBtn")) continue;
    const rt::Rect exciting = player.find("activitySp.activity")->globalBounds();
    const rt::Rect friends = player.find("friendsBtnSp.friendsBtn")->globalBounds();
    EXPECT_FALSE(friends.intersects(exciting.inflated(4, 4)))
        << "the friends' button at " << friends.x << "," << friends.y << " against " << exciting.right();
  }
}

TEST_P(MainMenuJourney, OnTheLargeScreenTheEventButtonsStandClearOfTheTownsmenAndTheSettings) {
  server.prepare(runEveryEvent);
  player.logIn(GetParam(), {1920, 1080});
  const char* const events[] = {"guildBossSp.guildBoss", "worldBossSp.worldBoss", "buttonSiegeSp.buttonSiege"};
  for (const char* key : events) player.waitFor(key);
  player.wait(1s);
  std::vector<rt::Ref<rt::Node>> townsmen;
  for (const auto& node : search::shownFrom(SceneUtils::sceneRole())) {
    if (node.as<NPC>()) townsmen.push_back(node);
  }
  ASSERT_GE(townsmen.size(), 3u);
  // A hand's breadth from the settings, and none over a townsman, whom a tap must reach.
  const rt::Rect set = player.find("SetSp.Set")->globalBounds().inflated(24, 24);
  for (const char* key : events) {
    const rt::Rect button = player.find(key)->globalBounds();
    EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(button)) << key;
    EXPECT_FALSE(button.intersects(set)) << key;
    for (const auto& townsman : townsmen) {
      EXPECT_FALSE(button.intersects(townsman->globalBounds())) << key << " over " << search::pathOf(townsman);
    }
  }
  screenshot("event-buttons-large");
}

TEST_P(MainMenuJourney, WithEveryWindowOfferedTheEventRowsLeaveTheTownsmensSignsBare) {
  if (isTouch()) return;  // the touch builds fold the rows into menus
  server.prepare([](sandbox::Player& p) { p.announce("everyWindowOffered"); });
  for (const rt::Size screen : {rt::Size{1136, 640}, rt::Size{1250, 650}}) {
    player.logIn(GetParam(), screen);
    const auto rows = player.waitFor("ZhaoMuSP")->parent();
    player.wait(1s);
    std::vector<rt::Ref<rt::Node>> signs;
    for (const auto& node : search::shownFrom(SceneUtils::sceneRole())) {
      if (node.as<rt::Picture>() && node->parent().as<NPC>()) signs.push_back(node);
    }
    ASSERT_GE(signs.size(), 3u) << screen.width;
    for (const auto& button : search::shownFrom(rows)) {
      if (button->parent() != rows) continue;
      for (const auto& sign : signs) {
        EXPECT_FALSE(button->globalBounds().intersects(sign->globalBounds()))
            << search::pathOf(button) << " over " << search::pathOf(sign->parent()) << " at " << screen.width;
      }
    }
    player.screenshot(fmt::format("event-rows-mouse-{}x{}", screen.width, screen.height));
    restart();
  }
}

TEST_P(MainMenuJourney, TheOpenMenusCoverNoneOfTheEventButtonsOnEveryScreen) {
  if (!isTouch()) return;  // the mouse build folds no menus on these screens
  server.prepare(runEveryEvent);
  for (const rt::Size screen : {rt::Size{1920, 1080}, rt::Size{1250, 650}}) {
    player.logIn(GetParam(), screen);
    const char* const buttons[] = {"guildBossSp.guildBoss", "worldBossSp.worldBoss", "buttonSiegeSp.buttonSiege",
                                   "SetSp.Set"};
    for (const char* key : buttons) player.waitFor(key);
    // Opening one menu closes the other, so each column is measured while it stands open alone.
    for (const auto& [opener, column] :
         {std::pair{"huoDongLei", "twoButtonView.bg"}, {"riChangLei", "threeButtonView.bg"}}) {
      player.click(opener);
      player.wait(1s);
      const rt::Rect open = player.find(column)->globalBounds();
      for (const char* key : buttons) {
        const auto button = player.find(key);
        EXPECT_TRUE(player.sees(key)) << key << " under " << column << " at " << screen.width;
        EXPECT_FALSE(button->globalBounds().intersects(open)) << key << " under " << column << " at " << screen.width;
      }
    }
    player.screenshot(fmt::format("open-menu-touch-{}x{}", screen.width, screen.height));
    restart();
  }
}

// The mouse build's task tracer stands beneath an open column. Where the screen is high enough, its tabs stand below
// the column's foot, so that the tab of the current tasks reads whole while the column shows; on the screen 480 high it
// stands right of the columns.
TEST_P(MainMenuJourney, AnOpenDailyColumnLeavesTheTaskTracersTabsWhole) {
  if (isTouch()) GTEST_SKIP() << "the touch builds show only the tracer's next-task button";
  constexpr rt::Size kScreens[] = {{800, 480}, {1024, 768}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    player.wait(1s);
    player.click("riChangLei");
    player.wait(1s);
    const rt::Rect column = player.find("threeButtonView.bg")->globalBounds();
    ASSERT_TRUE(player.sees("max.current.ltbtn"));
    EXPECT_FALSE(search::drawnBoxOf(player.find("max.current.ltbtn")).intersects(column));
    player.screenshot(fmt::format("daily-column-mouse-{}x{}", screen.width, screen.height));
  });
}

// On these screens the mouse build's rows would lie under the player's head and the ship panel, or over the title.
TEST_P(MainMenuJourney, OnTheNarrowScreensTheMouseBuildFoldsItsEventButtonsAndEachTakesItsPress) {
  if (isTouch()) return;  // the touch builds fold them on every screen, and their menu tests turn to each
  // The mission chain's tracker card stands at the right edge too.
  server.prepare([](sandbox::Player& p) {
    runEveryEvent(p);
    p.state<sandbox::Tasks>().putTheChainUnderWay();
  });
  struct Fold {
    const char* opener;
    std::string view;
    /// A button that stands beside the task tracer's tab or lines where the column first shows, what it opens, and
    /// that window's close.
    const char* pressed;
    const char* opens;
    const char* close;
  };
  const Fold folds[] = {
      {"huoDongLei", "twoButtonView", "serviveEnterSp.serviveEnter", MainType::ACTIVITY_RESURRECT, "blessWin.close"},
      {"riChangLei", "threeButtonView", "logBookBtnSp.logBookBtn", MainType::LOG, "logBookWin.close"},
  };
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}}) {
    const std::string size = fmt::format("{}x{}", screen.width, screen.height);
    player.logIn(GetParam(), screen);
    for (const char* key : {"activitySp.activity", "huoDongLei", "riChangLei", "SetSp.Set", "worldBossSp.worldBoss"}) {
      EXPECT_TRUE(search::openPointOf(player.waitFor(key))) << key << " at " << size;
    }
    // A press on the middle of the next task's button reaches it, not the chain tracker's card beside it.
    const auto next = player.waitFor("nextTaskButton");
    EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(next))->isWithin(*next)) << "nextTaskButton at " << size;
    // The task tracer stands open beside the columns, and the chat box's input row below them: the player leaves both
    // as they are.
    ASSERT_TRUE(player.sees("max.minbtn")) << size;
    const auto heard = rt::make<Overheard>();
    heard->listen(MainType::SHOW);
    for (const Fold& fold : folds) {
      player.click(fold.opener);
      player.wait(1s);
      player.clickAt(search::middleOf(player.find(fold.pressed)));
      player.waitFor(fold.close);
      EXPECT_EQ(heard->count(MainType::SHOW, fold.opens), 1u) << fold.pressed << " at " << size;
      EXPECT_EQ(heard->count(MainType::SHOW, task::TaskNote::TASK), 0u) << fold.pressed << " at " << size;
      player.click(fold.close);
      player.waitUntilGone(fold.close);
      ASSERT_TRUE(player.sees("max.minbtn")) << fold.pressed << " folded the tracer at " << size;

      if (!player.sees(fold.view + ".bg")) player.click(fold.opener);
      player.wait(1s);
      const auto column = player.find(fold.view + ".bg")->parent();
      // The buttons move into a holder of their own in the column, which scrolls them and shows only its window.
      rt::Ref<rt::Container> buttons;
      for (const auto& child : column.cast<rt::Container>()->children()) {
        const auto holder = child.as<rt::Container>();
        if (holder && (!buttons || holder->numChildren() > buttons->numChildren())) buttons = holder;
      }
      ASSERT_TRUE(buttons->mask()) << fold.view;
      const rt::Rect window = buttons->mask()->globalBounds();
      std::set<std::string> shown, missed, beneath;
      for (int turn = 0; turn <= buttons->numChildren(); ++turn) {
        // Wherever the column shows, a press falls on it; on a button, at its middle and on its caption, on that one.
        for (double y = window.y + 2; y < window.bottom(); y += 8) {
          for (const double x : {window.x + 10, window.x + window.width / 2, window.right() - 10}) {
            const auto target = rt::stage()->pointerTargetAt({x, y});
            if (!target->isWithin(*column)) beneath.insert(search::pathOf(target));
          }
        }
        for (const auto& button : buttons->children()) {
          const rt::Rect box = button->globalBounds();
          for (const double down : {0.5, 0.85}) {
            const rt::Point point{box.x + box.width / 2, box.y + box.height * down};
            if (!button->visible() || !window.contains(point)) continue;
            shown.insert(button->name());
            if (!rt::stage()->pointerTargetAt(point)->isWithin(*button)) missed.insert(button->name());
          }
        }
        const rt::Point grip = column->localToGlobal({45, 110});
        player.dragFrom(grip, grip + rt::Point{0, -75});
        player.wait(2s);
      }
      EXPECT_GE(shown.size(), 5u) << fold.view << " at " << size;
      EXPECT_THAT(missed, testing::IsEmpty()) << fold.view << " at " << size;
      EXPECT_THAT(beneath, testing::IsEmpty()) << "presses on " << fold.view << " at " << size;
    }
    player.screenshot(fmt::format("folded-events-mouse-{}", size));
    restart();
  }
}

// On the mouse build's narrow screens a fold's column turns a row a notch of the wheel over it, and back again.
TEST_P(MainMenuJourney, TheWheelTurnsAFoldsColumnARowANotch) {
  if (isTouch()) GTEST_SKIP() << "the touch builds have no wheel";
  server.prepare(runEveryEvent);
  const auto buttons = openTheEventsFold(player, GetParam(), {800, 480});
  ASSERT_TRUE(buttons && buttons->mask());
  const rt::Rect window = buttons->mask()->globalBounds();
  // The buttons in the column's window, from the top.
  const auto shown = [&] {
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& button : buttons->children()) {
      const rt::Rect box = button->globalBounds();
      if (button->visible() && window.contains(rt::Point{box.x + box.width / 2, box.y + box.height / 2})) {
        rows.emplace_back(box.y, button->name());
      }
    }
    std::ranges::sort(rows);
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.second);
    return names;
  };
  const std::vector<std::string> before = shown();
  ASSERT_GE(before.size(), 2u);
  ASSERT_GT(buttons->numChildren(), static_cast<int>(before.size())) << "nothing to turn";
  player.wheel("twoButtonView.bg", -3);
  player.wait(1s);
  const std::vector<std::string> turned = shown();
  ASSERT_FALSE(turned.empty());
  EXPECT_EQ(turned.front(), before[1]) << "a notch towards the player brings the next button up";
  EXPECT_EQ(turned.size(), before.size()) << "the column rests on whole rows";
  player.wheel("twoButtonView.bg", 3);
  player.wait(1s);
  EXPECT_EQ(shown(), before);
}

// The mouse build's fold column has two ends: a sign at each tells the player that more buttons lie beyond it, and
// goes once the column shows the row at that end.
TEST_P(MainMenuJourney, AFoldsColumnMarksTheEndsBeyondWhichMoreButtonsLie) {
  if (isTouch()) GTEST_SKIP() << "the touch builds' columns are rings";
  server.prepare(runEveryEvent);
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 540}, {960, 640}, {1024, 768}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    const auto buttons = openTheEventsFold(player, GetParam(), screen);
    ASSERT_TRUE(buttons && buttons->mask());
    const rt::Rect window = buttons->mask()->globalBounds();
    const auto plate = [&] { return player.find("twoButtonView.bg")->globalBounds(); };
    std::vector<rt::Ref<rt::Node>> shown;
    for (const auto& button : buttons->children()) {
      if (button->visible()) shown.push_back(button);
    }
    std::ranges::sort(shown, {}, [](const auto& button) { return button->y(); });
    ASSERT_GT(shown.size(), 5u) << "nothing beyond the window";
    const auto inWindow = [&](const rt::Ref<rt::Node>& button) { return window.contains(search::middleOf(button)); };
    // Each sign shows, drawn on the column's plate at its own end, exactly while buttons lie beyond that end.
    const auto expectSigns = [&](bool above, bool below, const std::string& where) {
      for (const auto& [key, beyond, atTop] :
           {std::tuple{"twoButtonView.moreAbove", above, true}, {"twoButtonView.moreBelow", below, false}}) {
        EXPECT_EQ(player.sees(key), beyond) << key << " " << where;
        if (!beyond) continue;
        const rt::Rect sign = search::drawnBoxOf(player.find(key));
        EXPECT_TRUE(plate().inflated(1, 1).contains(sign)) << key << " " << where;
        // The top's over the rim of the first row's medal; the foot's below the window, clear of the last caption.
        EXPECT_NEAR(sign.y, atTop ? window.y : window.bottom(), 2) << key << " " << where;
      }
    };
    EXPECT_TRUE(inWindow(shown.front()));
    expectSigns(false, true, "at the first row");
    // The signs are arrows: a press on one turns the column a row that way.
    const double first = shown.front()->y();
    player.click("twoButtonView.moreBelow");
    player.wait(1s);
    EXPECT_FALSE(inWindow(shown.front())) << "the foot's sign";
    EXPECT_TRUE(inWindow(shown[1])) << "the foot's sign";
    expectSigns(true, true, "a row on by the foot's sign");
    player.click("twoButtonView.moreAbove");
    player.wait(1s);
    EXPECT_EQ(shown.front()->y(), first) << "the top's sign";
    expectSigns(false, true, "back by the top's sign");
    player.wheel("twoButtonView.bg", -3);
    player.wait(1s);
    expectSigns(true, true, "a row on");
    player.screenshot(fmt::format("fold-ends-mouse-{}x{}", screen.width, screen.height));
    for (std::size_t turn = 0; turn < shown.size() && !inWindow(shown.back()); ++turn) {
      player.wheel("twoButtonView.bg", -3);
      player.wait(1s);
    }
    ASSERT_TRUE(inWindow(shown.back()));
    expectSigns(true, false, "at the last row");
    // The column ends there: a further notch leaves it as it stands.
    const double last = shown.back()->y();
    player.wheel("twoButtonView.bg", -3);
    player.wait(1s);
    EXPECT_EQ(shown.back()->y(), last);
    for (std::size_t turn = 0; turn < shown.size() && !inWindow(shown.front()); ++turn) {
      player.wheel("twoButtonView.bg", 3);
      player.wait(1s);
    }
    expectSigns(false, true, "back at the first row");
  });
}

// An open fold's column stands where its opener stood, and its first button over the opener's place: a press there
// reaches that button.
TEST_P(MainMenuJourney, AnOpenFoldsFirstButtonTakesThePressesOnItsOpenersPlaceOnEveryScreen) {
  server.prepare(runEveryEvent);
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    player.wait(1s);
    if (!newmainmenu::foldsEventButtons()) return;  // the mouse build's wide screens line the buttons up in grids
    int opened = 0;
    for (const auto& [opener, view] : {std::pair{"huoDongLei", "twoButtonView"}, {"riChangLei", "threeButtonView"}}) {
      if (!player.sees(opener)) continue;
      const rt::Rect place = player.find(opener)->globalBounds();
      player.click(opener);
      player.wait(1s);
      ++opened;
      const auto column = player.waitFor(std::string(view) + ".bg")->parent().cast<rt::Container>();
      rt::Ref<rt::Node> first;
      for (const auto& node : search::shownFrom(column)) {
        if (!node.as<Button>() || node->globalBounds().intersection(place).width <= 0) continue;
        if (!first || node->globalBounds().y < first->globalBounds().y) first = node;
      }
      ASSERT_TRUE(first) << "no button of " << view << " over " << opener;
      const rt::Rect both = first->globalBounds().intersection(place);
      for (const double across : {0.25, 0.5, 0.75}) {
        for (const double down : {0.25, 0.5, 0.75}) {
          const rt::Point point{both.x + both.width * across, both.y + both.height * down};
          const auto target = rt::stage()->pointerTargetAt(point);
          EXPECT_TRUE(target && target->isWithin(*first))
              << view << "'s " << search::pathOf(first) << " at (" << point.x << ", " << point.y << ") reaches "
              << (target ? search::pathOf(target) : std::string("nothing"));
        }
      }
      player.clickAt({screen.width / 2.0, screen.height * 0.6});  // on the town: it folds the column
      player.wait(1s);
    }
    EXPECT_GT(opened, 0);
  });
}

/// A fold opens with its first button in its window's top row, on the rings of the touch builds as on the mouse build's
/// list: none of its buttons waits above the window for a swipe the wrong way.
TEST_P(MainMenuJourney, AFoldOpensAtItsFirstButtonOnEveryScreen) {
  server.prepare(runEveryEvent);
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1136, 640}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    player.wait(1s);
    if (!newmainmenu::foldsEventButtons()) return;  // the mouse build's wide screens line the buttons up in grids
    for (const auto id : {newmainmenu::FoldingMenuId::Activities, newmainmenu::FoldingMenuId::Daily}) {
      const auto& fold = newmainmenu::foldingMenuKeys()[static_cast<int>(id)];
      const char* opener = id == newmainmenu::FoldingMenuId::Daily ? "riChangLei" : "huoDongLei";
      if (!player.sees(opener)) continue;
      player.click(opener);
      player.wait(1s);
      const auto holder = holderOf(player, std::string(fold.view));
      ASSERT_TRUE(holder);
      rt::Ref<rt::Node> first;
      for (const auto& member : fold.members) {
        for (const auto& button : holder->children()) {
          if (!first && button->visible() && button->name() == member.key) first = button;
        }
      }
      ASSERT_TRUE(first) << fold.view << " shows none of its buttons";
      EXPECT_NEAR(first->y(), 0, 1) << fold.view << "'s first button " << first->name();
      EXPECT_TRUE(search::openPointOf(first)) << fold.view << "'s first button " << first->name() << " takes no press";
      screenshot(fmt::format("fold-opened-{}-{}x{}", fold.view, screen.width, screen.height));
      player.clickAt({screen.width / 2.0, screen.height * 0.6});  // on the town: it folds the column
      player.wait(1s);
    }
  });
}

// While a fold shows, the chat box stands beneath the main menu only where a column meets it: elsewhere the ship panel
// and the quick entries would stand over its lines. The task tracer, which the columns pass, always does.
/// On the mouse build's screen 480 high the main bar turns back a row higher at the screen's left edge, below the
/// left column of the head, the ship and the quick entries: each of these stands clear of the next and of that row.
TEST_P(MainMenuJourney, OnTheLowScreenTheLeftColumnEndsAboveTheMainBarsSecondRow) {
  if (isTouch()) GTEST_SKIP() << "the touch builds' bar is a wheel of one row";
  player.logIn(GetParam(), {800, 480});
  player.wait(1s);
  const auto drawn = [](std::string_view key) {
    std::vector<rt::Rect> boxes;
    for (const auto& node : search::byKey(key)) {
      if (const rt::Rect box = search::drawnBoxOf(node); box.width > 0) boxes.push_back(box);
    }
    return boxes;
  };
  std::vector<std::pair<std::string, rt::Rect>> column;
  for (const char* key : {"playerHead.board", "teamFighting.fightingFillBG", "seaship.gloomySor"}) {
    for (const rt::Rect& box : drawn(key)) column.emplace_back(key, box);
  }
  // Each quick entry by its line, which only the column's entries have; the bar's 强化 shares its icon's key.
  for (const char* line : {"strengthenText", "hippodromeText", "scrambleText", "cateMachineText"}) {
    for (const auto& text : search::byKey(line)) {
      if (const rt::Rect box = search::drawnBoxOf(text->parent()); box.width > 0) column.emplace_back(line, box);
    }
  }
  ASSERT_GE(column.size(), 6u);
  for (std::size_t a = 0; a < column.size(); ++a) {
    for (std::size_t b = a + 1; b < column.size(); ++b) {
      EXPECT_FALSE(column[a].second.intersects(column[b].second)) << column[a].first << " on " << column[b].first;
    }
  }
  int buttons = 0;
  for (const char* key :
       {"companion", "zhengduo", "gamingBtn", "haoYouFriends", "renWuTask", "Gj", "ibSkill", "experience", "wpBingQi",
        "lineup", "jingji", "mybag", "heChengBtn", "guild", "email", "corsair"}) {
    for (const rt::Rect& button : drawn(key)) {
      if (button.y > 480 - 100) continue;  // the bar's own row, at the foot
      ++buttons;
      for (const auto& [piece, box] : column) {
        EXPECT_FALSE(box.intersects(button)) << piece << " at " << box.y << " to " << box.bottom() << " over " << key
                                             << " of the bar's second row at " << button.y;
      }
    }
  }
  EXPECT_GT(buttons, 0) << "the bar turns back a row higher on this screen";
}

TEST_P(MainMenuJourney, AnOpenFoldLeavesTheChatBoxAboveTheShipWhereNoColumnMeetsIt) {
  if (isTouch()) return;  // the touch builds' chat box lies with the tracer
  server.prepare(runEveryEvent);
  for (const rt::Size screen : {rt::Size{960, 640}, rt::Size{960, 540}, rt::Size{800, 480}}) {
    const std::string size = fmt::format("{}x{}", screen.width, screen.height);
    player.logIn(GetParam(), screen);
    const auto panel = ScenePanel::instance();
    const auto above = [&](const rt::Ref<Graph>& layer) {
      return panel->getChildIndex(layer) > panel->getChildIndex(panel->mainMenuCon);
    };
    player.click("huoDongLei");
    player.wait(500ms);
    const rt::Rect column = player.find("twoButtonView.bg")->globalBounds();
    bool meets = false;
    for (const auto& shown : search::shownFrom(player.find("input.inputBack")->parent())) {
      meets = meets || (!shown.as<rt::Container>() && shown->globalBounds().intersects(column));
    }
    EXPECT_EQ(meets, screen.height <= 480) << size;
    EXPECT_EQ(above(panel->chatCon), !meets) << size;
    EXPECT_FALSE(above(panel->taskTracerLayer)) << size;
    player.clickAt({screen.width / 2.0, 24});
    player.wait(500ms);
    EXPECT_FALSE(player.sees("twoButtonView.bg")) << size;
    EXPECT_TRUE(above(panel->chatCon)) << "folded at " << size;
    EXPECT_TRUE(above(panel->taskTracerLayer)) << "folded at " << size;
    restart();
  }
}

// A fold's dark plate ends below its last button: with one button, no empty column hangs below it.
TEST_P(MainMenuJourney, AnOpenFoldsPlateEndsBelowItsLastButton) {
  for (const bool few : {false, true}) {
    for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
      // Below the level that earns the daily tasks, the daily menu holds only the log book.
      if (few) {
        server.prepare([](sandbox::Player& p) {
          auto& character = p.state<sandbox::Character>();
          character.level = character.partners.front().level = 9;
          for (const int flag : {15, 17, 18, 20, 22, 24, 26, 28}) character.flags.erase(flag);
        });
      }
      if (!isTouch() && screen.width >= 1000) continue;  // the mouse build folds its menus only on the narrow screens
      player.logIn(GetParam(), screen);
      const double k = screen.width > 1600 ? 2 : 1;
      player.click("riChangLei");
      player.wait(1s);
      const rt::Rect plate = player.find("threeButtonView.bg")->globalBounds();
      double lowest = 0;
      int shown = 0;
      for (const auto& node : search::shownFrom(player.find("threeButtonView"))) {
        if (!node.as<Button>()) continue;
        lowest = std::max(lowest, node->globalBounds().bottom());
        ++shown;
      }
      const std::string at = fmt::format("{} buttons at {}x{}", shown, screen.width, screen.height);
      if (few) {
        EXPECT_EQ(shown, 1) << at;
        EXPECT_GE(plate.bottom(), lowest) << at;
        EXPECT_LE(plate.bottom(), lowest + 12 * k) << at;
        player.screenshot(
            fmt::format("daily-fold-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
      } else if (isTouch()) {
        // The full column is a ring of more buttons than its window holds.
        EXPECT_EQ(plate.height, 377 * k) << at;
      } else {
        // The mouse build's column shows its first row, and its plate reaches down to hold the sign at its foot that
        // more buttons follow.
        const rt::Rect sign = search::drawnBoxOf(player.find("threeButtonView.moreBelow"));
        EXPECT_GT(sign.height, 0) << at;
        EXPECT_GE(plate.bottom(), sign.bottom()) << at;
        EXPECT_LE(plate.bottom(), sign.bottom() + 12) << at;
      }
      restart();
    }
  }
}

// A swipe that ends between two rows leaves the fold turning on to the nearer one, so that no button rests half
// outside its window, its caption cut.
TEST_P(MainMenuJourney, ADraggedFoldComesToRestOnWholeButtons) {
  server.prepare(runEveryEvent);
  player.logIn(GetParam(), {960, 640});
  player.click("huoDongLei");
  player.wait(1s);
  const auto column = player.find("twoButtonView.bg")->parent();
  rt::Ref<rt::Container> buttons;
  for (const auto& child : column.cast<rt::Container>()->children()) {
    const auto holder = child.as<rt::Container>();
    if (holder && (!buttons || holder->numChildren() > buttons->numChildren())) buttons = holder;
  }
  ASSERT_TRUE(buttons->mask());
  constexpr double kRow = 75;
  const rt::Point grip = column->localToGlobal({45, 110});
  for (const double by : {-100.0, 40.0, -130.0}) {
    player.dragFrom(grip, grip + rt::Point{0, by});
    player.wait(3s);
    int shown = 0;
    for (const auto& button : buttons->children()) {
      if (!button->visible()) continue;
      ++shown;
      const double off = std::fmod(button->y(), kRow);
      EXPECT_LT(std::min(std::abs(off), kRow - std::abs(off)), 1)
          << button->name() << " rests at " << button->y() << " after a swipe by " << by;
    }
    EXPECT_GT(shown, 5) << "the fold is a ring";
  }
  player.screenshot("fold-at-rest");
}

/// The daily column follows the first swipe made as soon as it opens, as it follows any, though its press, moves and
/// release come before the frame that draws it: it turns by the swipe, stays open, and its release opens nothing.
TEST_P(MainMenuJourney, TheDailyColumnTurnsWithItsFirstSwipeMadeAsItOpens) {
  const auto heard = rt::make<Overheard>();
  heard->listen(MainType::SHOW);
  player.logIn(GetParam(), {800, 480});
  player.wait(1s);
  ASSERT_TRUE(player.sees("riChangLei")) << "the daily buttons fold at this size in both builds";
  for (const bool atOnce : {true, false}) {
    player.click("riChangLei");
    heard->clear();
    const auto column = player.find("threeButtonView.bg")->parent();
    const auto first = player.find("everydaySp.everyday");
    const double was = first->globalBounds().y;
    const rt::Point grip = column->localToGlobal({45, 130});
    const rt::Point to = grip + rt::Point{0, -80};
    atOnce ? player.swipeFrom(grip, to) : player.dragFrom(grip, to);
    player.wait(2s);
    EXPECT_TRUE(player.sees("threeButtonView.bg")) << "the release opened a button, which folds the column";
    EXPECT_NE(first->globalBounds().y, was) << (atOnce ? "a swipe as the column opens" : "a drag");
    EXPECT_EQ(heard->count(MainType::SHOW), 0u);
    player.clickAt({400, 300});
    player.wait(1s);
  }
  player.screenshot(fmt::format("daily-column-swiped-{}", isTouch() ? "touch" : "mouse"));
}

TEST_P(MainMenuJourney, ATapThatClosesAnOpenMenuReachesNothingBeneathIt) {
  if (!isTouch()) return;  // the mouse build's folds close alike, but at this size its panels cover the smith
  constexpr int kSmith = 10102;
  player.logIn(GetParam(), {800, 480});
  player.wait(1s);
  const auto smith = SceneUtils::sceneRole()->searchNPC(kSmith);
  const rt::Point tap = search::middleOf(smith);
  ASSERT_TRUE(smith->contains(rt::stage()->pointerTargetAt(tap))) << "the smith is covered";
  player.click("huoDongLei");
  player.wait(1s);
  ASSERT_TRUE(player.sees("twoButtonView.bg"));
  ASSERT_FALSE(player.find("twoButtonView.bg")->globalBounds().contains(tap));
  const rt::Point stood = SceneUtils::sceneRole()->currentPlayer()->position();
  player.clickAt(tap);
  player.wait(2s);
  EXPECT_FALSE(player.sees("twoButtonView.bg"));
  EXPECT_FALSE(player.sees("npcDialog.talkText"));
  EXPECT_EQ(SceneUtils::sceneRole()->currentPlayer()->position(), stood) << "the player walked to the smith";
  // With the menu closed, the same tap reaches him.
  player.clickAt(tap);
  player.waitFor("npcDialog.talkText");
}

/// The wheel takes a swipe that starts in the gap between two of its buttons: it turns, and the captain stays.
TEST_P(MainMenuJourney, ASwipeBetweenTwoButtonsOfTheWheelTurnsItAndWalksNobody) {
  if (!isTouch()) return;  // the mouse build's bar is a line that does not turn
  onEachScreen(kSmallestAndDrawnScreens, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    player.wait(1s);
    std::vector<rt::Ref<rt::Node>> buttons;
    for (const auto& slot : player.find("mobileMainBtn").as<rt::Container>()->children()) {
      const auto holder = slot.as<rt::Container>();
      if (!holder || !slot->visible() || slot->alpha() < 0.6) continue;
      for (const auto& child : holder->children()) {
        if (child.as<StateImage>()) buttons.push_back(child);
      }
    }
    ASSERT_GE(buttons.size(), 4u);
    std::ranges::sort(buttons, {}, [](const auto& button) { return button->globalBounds().x; });
    const rt::Rect left = buttons[1]->globalBounds(), right = buttons[2]->globalBounds();
    ASSERT_LT(left.right(), right.x) << "the buttons stand apart";
    const rt::Point gap{(left.right() + right.x) / 2, left.y + left.height * 0.3};
    EXPECT_TRUE(player.find("mobileMainBtn").as<rt::Container>()->contains(rt::stage()->pointerTargetAt(gap)))
        << "a press at " << gap.x << "," << gap.y << " falls through the wheel";
    const rt::Point stood = SceneUtils::sceneRole()->currentPlayer()->position();
    const double was = buttons[1]->globalBounds().x;
    player.dragFrom(gap, {gap.x - 300, gap.y});
    player.wait(2s);
    EXPECT_NE(buttons[1]->globalBounds().x, was) << "the wheel did not turn";
    EXPECT_EQ(SceneUtils::sceneRole()->currentPlayer()->position(), stood) << "the captain walked";
  });
}

TEST_P(MainMenuJourney, AFirstLevelCharacterEarnsOnlyTheFirstButtons) {
  server.prepare([](sandbox::Player& player) {
    auto& character = player.state<sandbox::Character>();
    character.level = character.partners.front().level = 1;
    character.flags = {1};
  });
  enterTown();
  for (const char* key : {"companion", "mybag", "email", "worldmap"}) EXPECT_TRUE(player.sees(key)) << key;
  for (const char* key : {"jingji", "guild", "fishing", "riChangLei", "athleticsSp", "seaship"}) {
    EXPECT_FALSE(player.sees(key)) << key;
  }
}

TEST_P(MainMenuJourney, AnUnlockedButtonFliesIn) {
  server.prepare([](sandbox::Player& player) {
    auto& character = player.state<sandbox::Character>();
    character.level = character.partners.front().level = 11;
    character.flags.erase(kArenaFlag);
  });
  enterTown();
  ASSERT_FALSE(player.sees("jingji"));

  role()->flagBit()->setBitAt(kArenaFlag, true);
  EventHelper::getInstance()->dispatch(rt::DataEvent(EventHelper::PLAYER_HEAD_PIRATE_SHIP, "16"));
  const auto arena = player.waitFor("jingji");
  EXPECT_LT(arena->globalBounds().y, 360);
  player.wait(3s);
  EXPECT_EQ(arena->globalBounds().y, player.waitFor("mybag")->globalBounds().y);
}

TEST_P(MainMenuJourney, AFeatureThatTheLevelHasEarnedIsReportedAtTheLogin) {
  server.prepare([](sandbox::Player& player) { player.state<sandbox::Character>().flags.erase(kArenaFlag); });
  enterTown();
  EXPECT_TRUE(player.sees("jingji"));
  EXPECT_EQ(server.countReceived(kFlagReport), 1);
  EXPECT_THAT(server.received(kFlagReport), Words(0, 0, kArenaFlag));
}

TEST_P(MainMenuJourney, AnEventPushBringsItsButtonAndTakesItAway) {
  enterTown();
  EXPECT_FALSE(player.sees("worldBoss"));
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  server.push(30043, Body().u32(0, sandbox::Events::kOpen));
  player.waitForText("世界BOSS开启");
  player.hover("worldBoss");
  player.hover("buttonSiege");
  screenshot("menu-events");

  server.push(30040, Body().u32(0, sandbox::Events::kClosed));
  player.waitUntilGone("worldBoss");
  EXPECT_TRUE(player.sees("buttonSiege"));
}

using MainBarSwipes = Journey;

TEST_F(MainBarSwipes, AQuickTapAfterASwipeOfTheBarStillOpensItsWindow) {
  // The large screen turns its bar as a wheel, on which the friends' button stays in sight after a short swipe.
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    player.logIn(Scenario::Veteran, screen);
    const rt::Point from = search::middleOf(player.waitFor("haoYouFriendsSp.haoYouFriends"));
    player.dragFrom(from, {from.x - 150, from.y});
    player.wait(2s);  // the bar coasts to a stop
    // A finger that is lifted before the next frame: press and release come in one turn.
    const rt::Point at = search::middleOf(player.waitFor("haoYouFriendsSp.haoYouFriends"));
    rt::stage()->pointerMove(at);
    rt::stage()->pointerPress(at);
    rt::stage()->pointerRelease(at);
    rt::stage()->pointerLeave();
    player.waitFor("goodfriends.close");
    restart();
  }
}

using MainMenuScreens = Journey;

TEST_F(MainMenuScreens, ANewCharacterHasOnlyTheFirstButtons) {
  player.logIn(Scenario::NewAccount);
  player.click("startGame");
  player.waitForTown();
  for (const char* key : {"companion", "mybag", "email", "worldmap"}) EXPECT_TRUE(player.sees(key)) << key;
  for (const char* key : {"jingji", "guild", "riChangLei"}) EXPECT_FALSE(player.sees(key)) << key;
  player.screenshot("menu-newcomer");
}

TEST_F(MainMenuScreens, TheMenuFitsEveryDesignSizeInBothBuilds) {
  const std::vector<const char*> mouseBar = {
      "corsair",    "email",   "guild", "intensify", "heChengBtn",    "mybag",     "jingji",   "lineup",   "wpBingQi",
      "experience", "ibSkill", "Gj",    "renWuTask", "haoYouFriends", "gamingBtn", "zhengduo", "companion"};
  constexpr rt::Size kSizes[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                 {1136, 640}, {1250, 650}, {1920, 1080}};
  for (const Scenario build : {Scenario::Veteran, Scenario::MouseVeteran}) {
    const bool touch = build == Scenario::Veteran;
    for (const rt::Size size : kSizes) {
      player.logIn(build, size);
      if (touch) player.click("riChangLei");
      const rt::Rect screen{0, 0, size.width, size.height};
      const auto keys =
          touch ? std::vector{"companion", "worldmap", "activity", "Set", "huoDongLei", "threeButtonView.bg"}
                : std::vector{"worldmap", "activity", "Set", "mybag", "corsair", "playerEXP"};
      for (const char* key : keys) {
        EXPECT_TRUE(screen.contains(player.waitFor(key)->globalBounds())) << key << " at " << size.width;
      }
      // The mouse build's folds, on the narrow screens that fold its event buttons, stand whole on the screen too.
      for (const char* key : touch ? std::vector<const char*>{} : std::vector{"huoDongLei", "riChangLei"}) {
        if (!player.sees(key)) continue;
        const rt::Rect fold = player.find(key)->globalBounds();
        EXPECT_TRUE(screen.contains(fold))
            << key << " at " << fold.x << "," << fold.y << " on " << size.width << "x" << size.height;
      }
      // The mouse build lines up its seventeen buttons from the right, a line longer than a narrow screen is wide:
      // each of them stands where a press reaches it.
      for (const char* key : touch ? std::vector<const char*>{} : mouseBar) {
        EXPECT_TRUE(search::openPointOf(player.waitFor(key))) << key << " at " << size.width;
        EXPECT_FALSE(player.find("nextTaskButton")->globalBounds().intersects(player.find(key)->globalBounds()))
            << "the next task's button touches " << key << " at " << size.width << "x" << size.height;
      }
      player.screenshot(fmt::format("menu-{}x{}{}", size.width, size.height, touch ? "" : "-mouse"));
      restart();
    }
  }
}

// The main bar's captions stand below their plaques, over whatever the scene shows there: on the quay's pale cobbles
// and the beach's sand they read as well as over the bar's wood, in both builds on every screen.
TEST_F(MainMenuScreens, TheBarsCaptionsReadOverAPaleGroundOnEveryScreen) {
  constexpr std::uint32_t kCobbles = 0xEFE0BB, kSand = 0xDBC8A0;
  constexpr rt::Size kSizes[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                 {1136, 640}, {1250, 650}, {1920, 1080}};
  for (const Scenario build : {Scenario::Veteran, Scenario::MouseVeteran}) {
    for (const rt::Size size : kSizes) {
      SCOPED_TRACE(fmt::format("{} {}x{}", build == Scenario::Veteran ? "touch" : "mouse", size.width, size.height));
      player.logIn(build, size);
      player.waitFor("companion");
      // The ground beneath the bar, pale as the scene shows it at its lightest: cobbles on the left, sand on the right.
      const auto ground = rt::make<Graph>();
      for (const auto& [color, left] : {std::pair{kCobbles, 0.0}, std::pair{kSand, size.width / 2.0}}) {
        ground->graphics().beginFill(color);
        ground->graphics().drawRect(left, 0, size.width / 2.0, size.height);
        ground->graphics().endFill();
      }
      SceneUtils::gameScene()->sceneFight()->addChild(ground);
      player.wait(1s);
      player.checkLayout();
      player.screenshot(
          fmt::format("menu-pale-{}x{}{}", size.width, size.height, build == Scenario::Veteran ? "" : "-mouse"));
      ground->detach();
      restart();
    }
  }
}

// The mouse build folds its event buttons on its narrow screens. Each of them, used from its open fold, leaves no piece
// of either fold over what it opens: most fold both away, and those that keep them open stand their window above them.
TEST_P(MainMenuJourney, NoPieceOfAnOpenFoldStaysOverTheWindowThatItsButtonOpens) {
  if (isTouch()) GTEST_SKIP() << "the touch builds have their own menu journeys";
  server.prepare(runEveryEvent);
  // What the player sees of the folds: their plates, and all in them that a press falls on.
  const auto foldAt = [](rt::Point point) {
    const auto target = rt::stage()->pointerTargetAt(point);
    for (const char* view : {"twoButtonView", "threeButtonView"}) {
      for (rt::Ref<rt::Node> node = target; node; node = node->parent()) {
        if (node->name() == view) return true;
      }
    }
    return false;
  };
  const auto closeWhatOpened = [&](const std::set<std::string>& before) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      std::vector<layout::ShownWindow> opened;
      for (auto& window : layout::shownWindows()) {
        if (!before.contains(window.id)) opened.push_back(window);
      }
      if (opened.empty()) return true;
      // The day's VIP gift closes only as it is taken, and the VIP board follows it.
      rt::Ref<rt::Node> close, take;
      for (const auto& node : search::shownFrom(opened.back().win)) {
        if (node->name() == "close" || node->name() == "closeBtn") close = node;
        if (node->name() == "okBtn") take = node;
      }
      if (!close) close = take;
      close ? player.click(close) : player.pressKey(rt::key::Back);
      player.wait(1500ms);
    }
    return false;
  };
  for (const rt::Size screen : {rt::Size{1024, 768}, rt::Size{960, 640}}) {
    const std::string size = fmt::format("{}x{}", screen.width, screen.height);
    player.logIn(GetParam(), screen);
    player.wait(1s);
    ASSERT_TRUE(newmainmenu::foldsEventButtons()) << size;
    int opened = 0;
    for (const auto& [opener, view] : {std::pair{"huoDongLei", "twoButtonView"}, {"riChangLei", "threeButtonView"}}) {
      player.click(opener);
      player.wait(1s);
      std::vector<std::string> members;
      for (const auto& button : holderOf(player, view)->children()) {
        if (button->visible()) members.push_back(button->name());
      }
      player.screenshot(fmt::format("{}-open-mouse-{}", view, size));
      player.clickAt({screen.width / 2.0, screen.height * 0.6});
      player.wait(1s);
      for (const std::string& member : members) {
        if (!player.sees(view + std::string(".bg"))) player.click(opener);
        player.wait(1s);
        const auto button = player.find(member);
        if (!button || !button->visible()) continue;  // used already, which some buttons are once only
        std::set<std::string> before;
        for (const auto& id : layout::shownWindowIds()) before.insert(id);
        clickInSecondBar(player, false, member, opener, view + std::string(".bg"));
        player.wait(2s);
        layout::bringWindowsToRest();
        for (const auto& window : layout::shownWindows()) {
          if (before.contains(window.id) || window.frame.width <= 0) continue;
          ++opened;
          std::set<std::string> over;
          for (double y = window.frame.y + 2; y < window.frame.bottom(); y += 6) {
            for (double x = window.frame.x + 2; x < window.frame.right(); x += 6) {
              if (foldAt({x, y})) over.insert(fmt::format("({}, {})", x, y));
            }
          }
          EXPECT_THAT(over, testing::IsEmpty()) << member << " opens " << window.id << " beneath its fold at " << size;
          if (!over.empty()) player.screenshot(fmt::format("fold-over-{}-{}", member, size));
          // A button that leaves its fold open leaves it behind its window until the next press, which the window
          // still hears: one on the window's frame, below the fold, puts the fold away.
          if (!player.sees(view + std::string(".bg"))) continue;
          const rt::Point frame{window.frame.x + 6, window.frame.bottom() - 6};
          ASSERT_FALSE(foldAt(frame)) << size;
          const auto pressed = rt::stage()->pointerTargetAt(frame);
          EXPECT_TRUE(pressed && pressed->isWithin(*window.win)) << member << " at " << size;
          player.clickAt(frame);
          player.wait(500ms);
          EXPECT_FALSE(player.sees(view + std::string(".bg"))) << member << " at " << size;
          EXPECT_TRUE(window.win->isOnStage() && window.win->visible()) << member << " at " << size;
        }
        if (!closeWhatOpened(before)) {
          ADD_FAILURE() << member << "'s window stays at " << size;
          restart();
          player.logIn(GetParam(), screen);
          player.wait(1s);
        }
        player.clickAt({screen.width / 2.0, screen.height * 0.6});
        player.wait(1s);
      }
    }
    EXPECT_GT(opened, 10) << size;
    restart();
  }
}

// A fold opens again as the player left it, however often one of its buttons is used: its buttons stand where they
// stood, whether the button folded it or left it open behind its window, until one of them goes because it was used up.
void expectTheFoldToOpenAsItWasLeft(SandboxTest& test, Driver& player) {
  test.server.prepare(runEveryEvent);
  player.logIn(Scenario::MouseVeteran, {1024, 768});
  player.wait(1s);
  const auto places = [&] {
    std::vector<std::pair<std::string, double>> shown;
    const auto buttons = holderOf(player, "twoButtonView");
    const rt::Rect window = buttons->mask()->globalBounds();
    for (const auto& button : buttons->children()) {
      const rt::Point middle = search::middleOf(button);
      if (button->visible() && window.contains(middle)) shown.emplace_back(button->name(), button->y());
    }
    std::ranges::sort(shown, {}, [](const auto& place) { return place.second; });
    return shown;
  };
  player.click("huoDongLei");
  player.wait(1s);
  // The column opens on its first row; the player turns it a row on, so that the prize wheel shows, and finds it so
  // each time it opens again.
  player.wheel("twoButtonView.bg", -3);
  player.wait(1s);
  const auto first = places();
  ASSERT_EQ(first.size(), 5u);
  for (int round = 0; round < 3; ++round) {
    // The prize wheel folds the menu away; the blessing leaves it open behind its window.
    for (const char* button : {"turnplateBtnSp", "serviveEnterSp"}) {
      if (!player.sees("twoButtonView.bg")) player.click("huoDongLei");
      player.wait(1s);
      EXPECT_EQ(places(), first) << "before " << button << " in round " << round;
      player.clickAt(search::middleOf(player.find(button)));
      player.wait(2s);
      player.click(player.findAll("close").back());
      player.wait(1s);
      player.clickAt({512, 460});  // on the town: it folds what was left open
      player.wait(1s);
      EXPECT_FALSE(player.sees("twoButtonView.bg")) << button << " in round " << round;
    }
  }
  player.click("huoDongLei");
  player.wait(1s);
  EXPECT_EQ(places(), first);
  // The rank's salary, once claimed, takes its button out of the fold, and the buttons below close up by one row.
  ASSERT_EQ(first.front().first, "designationSp");
  player.clickAt(search::middleOf(player.find("designationSp")));
  player.waitUntil("the salary claimed",
                   [&] { return !player.sees("designationSp") || !player.sees("twoButtonView.bg"); });
  player.wait(2s);
  if (!player.sees("twoButtonView.bg")) player.click("huoDongLei");
  player.wait(1s);
  const auto after = places();
  ASSERT_EQ(after.size(), first.size());
  for (std::size_t n = 0; n + 1 < first.size(); ++n) {
    EXPECT_EQ(after[n].first, first[n + 1].first) << n;
    EXPECT_NEAR(after[n].second, first[n].second, 1) << n;
  }
}

TEST_P(MainMenuJourney, AFoldOpensAgainAsItWasLeftAfterAButtonIsUsed) {
  if (isTouch()) GTEST_SKIP() << "the touch builds have their own menu journeys";
  expectTheFoldToOpenAsItWasLeft(*this, player);
}

/// Where pictures and replies arrive when they arrive.
class FoldOnTheWallClock : public Journey {
 protected:
  FoldOnTheWallClock() { runOnWallClock(); }
};

TEST_F(FoldOnTheWallClock, AFoldOpensAgainAsItWasLeftAfterAButtonIsUsed) {
  expectTheFoldToOpenAsItWasLeft(*this, player);
}

}  // namespace

}  // namespace kesra::test

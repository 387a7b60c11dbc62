#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "CaptainsRoad.h"
#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "gallery/GalleryWindows.h"
#include "modules/fight/model/FightNote.h"
#include "modules/script/model/ScriptVO.h"
#include "modules/script/view/ScriptMediator.h"
#include "modules/script/view/ScriptPanel.h"
#include "modules/script/view/ScriptUIWin.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Tasks.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/custom/BaseWin.h"
#include "ui/picture/TFImage.h"
#include "ui/story/GuidePress.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/RectangleUtil.h"
#include "world/effect/GO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/layer/GameSceneConfig.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

/// Windows with titles, ribbons, tabs and rows where the strip of news ran, and frames at the screen's right edge where
/// the chain tracker stands.
constexpr std::string_view kWindows[] = {"settings",
                                         "tasks",
                                         "formation",
                                         "bag",
                                         "inheritance",
                                         "rankings",
                                         "equipment-workshop",
                                         "shell-merge",
                                         "exciting-details",
                                         "fight-result",
                                         "chart",
                                         "tavern",
                                         "aura",
                                         "guild-battle"};

const gallery::Window* windowNamed(std::string_view name) {
  for (const auto& group : gallery::groups()) {
    for (const auto& window : group.windows) {
      if (window.name == name) return &window;
    }
  }
  return nullptr;
}

/// Nothing of the main screen lies over an open window: a note that arrives while it is open runs across the foot of
/// the screen, clear of what the window shows to read and to press, and the chain tracker at the right edge stays
/// beneath it, in both builds.
class MainScreenOverWindowsJourney
    : public Journey,
      public testing::WithParamInterface<std::tuple<std::string_view, Scenario, rt::Size>> {
 protected:
  MainScreenOverWindowsJourney() {
    server.prepare([this](sandbox::Player& peer) {
      peer.state<sandbox::Tasks>().putTheChainUnderWay();
      if (window_ && window_->world) window_->world(peer);
    });
  }

  /// Picks the gallery's window of that name; false when the build does not have it.
  bool takeTheWindow(std::string_view name, bool touch) {
    window_ = windowNamed(name);
    EXPECT_TRUE(window_) << name;
    if (!window_) return false;
    return !((window_->builds == gallery::Builds::Touch && !touch) ||
             (window_->builds == gallery::Builds::Mouse && touch));
  }

  /// Logs in with the case's build and size and waits for the chain tracker's card.
  rt::Ref<rt::Node> logInBesideTheCard() {
    const auto [name, build, screen] = GetParam();
    player.logIn(build, screen);
    player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
    return player.waitFor("RightBtnicon");
  }

  /// Runs the layout check and keeps the picture as <what>-<window>-<build>-<WxH>.
  void checkAndKeep(std::string_view what) {
    const auto [name, build, screen] = GetParam();
    player.checkLayout();
    player.screenshot(fmt::format("{}-{}-{}-{}x{}", what, name, build == Scenario::Veteran ? "touch" : "mouse",
                                  screen.width, screen.height));
  }

  const gallery::Window* window_ = nullptr;
};

TEST_P(MainScreenOverWindowsJourney, NothingOfTheMainScreenLiesOverTheWindow) {
  const auto [name, build, screen] = GetParam();
  const bool touch = build == Scenario::Veteran;
  if (!takeTheWindow(name, touch)) GTEST_SKIP() << "not in this build";
  player.keepActivities = window_->greeted;
  player.logIn(build, screen);
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  window_->open(player, touch);
  settle();
  player.wait(1500ms);
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.waitForText("世界BOSS开启");
  player.wait(1s);
  player.checkLayout();
  player.screenshot(fmt::format("news-over-{}", name));
}

/// Names a case of a window, a build and a screen size, as "privatechat_Touch_800x480".
std::string windowBuildAndSizeName(
    const testing::TestParamInfo<std::tuple<std::string_view, Scenario, rt::Size>>& info) {
  const auto [name, build, screen] = info.param;
  std::string id;
  for (const char c : name) {
    if (c != '-') id += c;
  }
  return fmt::format("{}_{}_{}x{}", id, build == Scenario::Veteran ? "Touch" : "Mouse", screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(, MainScreenOverWindowsJourney,
                         testing::Combine(testing::ValuesIn(kWindows),
                                          testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::Values(rt::Size{1250, 650})),
                         windowBuildAndSizeName);

/// Windows that the chain tracker's card stood over at the right edge of the small screens: the screens that take the
/// scene's place, the chat's full view with its shade, and its private talk, whose 加好友 ends by the edge.
constexpr std::string_view kWindowsByTheCard[] = {"stage-list", "idle-fighting", "chat", "private-chat"};
/// The request for the task lists, whose chain list shows the card where its screen allows it.
constexpr int kTaskListRequest = 10057;
/// Of those, the ones that open over the sea chart, which keeps the card away whatever chain lists come.
constexpr std::string_view kWindowsOverTheChart[] = {"stage-list", "idle-fighting"};

class ChainCardUnderWindowsJourney : public MainScreenOverWindowsJourney {};

TEST_P(ChainCardUnderWindowsJourney, TheCardLiesBeneathTheWindow) {
  const auto [name, build, screen] = GetParam();
  const bool touch = build == Scenario::Veteran;
  if (!takeTheWindow(name, touch)) GTEST_SKIP() << "not in this build";
  const auto card = logInBesideTheCard();
  window_->open(player, touch);
  settle();
  player.wait(1s);
  const auto shown = [](rt::Ref<rt::Node> node) {
    for (; node; node = node->parent()) {
      if (!node->visible()) return false;
    }
    return true;
  };
  if (std::ranges::find(kWindowsOverTheChart, name) != std::end(kWindowsOverTheChart)) {
    EXPECT_FALSE(card->isOnStage() && shown(card)) << "over the chart";
    // A fight's end asks for the task lists; the chain's list leaves the card away while the chart shows.
    const auto lists = server.countReceived(kTaskListRequest);
    rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD);
    player.waitUntil("the lists", [&] { return server.countReceived(kTaskListRequest) > lists; });
    player.wait(1s);
    EXPECT_FALSE(card->isOnStage() && shown(card)) << "the chain's list brought the card over the chart";
    checkAndKeep("card-away");
    return;
  }
  // The window leaves the card where it stood, beneath it: the check judges the card against the window.
  EXPECT_TRUE(card->isOnStage() && shown(card)) << "the window put the card away";
  checkAndKeep("card-under");
}

INSTANTIATE_TEST_SUITE_P(, ChainCardUnderWindowsJourney,
                         testing::Combine(testing::ValuesIn(kWindowsByTheCard),
                                          testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::Values(rt::Size{800, 480}, rt::Size{960, 640})),
                         windowBuildAndSizeName);

/// Modal windows that leave the chain tracker's card in sight at the right edge.
constexpr std::string_view kModalByTheCard[] = {"bag", "daily-tasks", "equipment-workshop", "formation"};

class ChainCardUnderModalShadesJourney : public MainScreenOverWindowsJourney {
 protected:
  /// How light the card's outer edge is, by the mean of its pixels' channels: the strip at the screen's edge that the
  /// windows leave in sight.
  double lightOfTheCard(const rt::Ref<rt::Node>& card) {
    const rt::Rect box = card->globalBounds();
    constexpr double kStrip = 6;
    const auto pixels = player.pixelsIn({box.right() - kStrip, box.y, kStrip, box.height});
    double sum = 0;
    for (const std::uint32_t rgb : pixels) sum += ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF);
    return pixels.empty() ? 0 : sum / (3.0 * double(pixels.size()));
  }

  /// Opens the case's window beside the card and waits until its shade darkens the card: the card lies beneath the
  /// shade, as the main screen's bars do, and the shade lets half the light through.
  void expectTheShadeOverTheCard() {
    const bool touch = std::get<1>(GetParam()) == Scenario::Veteran;
    const auto card = logInBesideTheCard();
    const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
    player.waitUntilDrawn(screen);
    settle();
    const double bright = lightOfTheCard(card);
    window_->open(player, touch);
    player.waitUntilDrawn(screen);
    player.waitUntil("the shade over the card",
                     [&] { return card->isOnStage() && lightOfTheCard(card) < 0.65 * bright; });
  }
};

TEST_P(ChainCardUnderModalShadesJourney, TheWindowsShadeDarkensTheCard) {
  if (!takeTheWindow(std::get<0>(GetParam()), std::get<1>(GetParam()) == Scenario::Veteran)) GTEST_SKIP();
  expectTheShadeOverTheCard();
  player.wait(1s);  // Until the window has faded in whole.
  checkAndKeep("card-shaded");
}

INSTANTIATE_TEST_SUITE_P(, ChainCardUnderModalShadesJourney,
                         testing::Combine(testing::ValuesIn(kModalByTheCard),
                                          testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::Values(rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{1250, 650})),
                         windowBuildAndSizeName);

/// On the wall clock the bag's layout and pictures come when they come, and its shade still falls over the card.
class ChainCardUnderModalShadesOnTheWallClockJourney : public ChainCardUnderModalShadesJourney {
 protected:
  ChainCardUnderModalShadesOnTheWallClockJourney() { runOnWallClock(); }
};

TEST_P(ChainCardUnderModalShadesOnTheWallClockJourney, TheWindowsShadeDarkensTheCard) {
  if (!takeTheWindow(std::get<0>(GetParam()), std::get<1>(GetParam()) == Scenario::Veteran)) GTEST_SKIP();
  expectTheShadeOverTheCard();
  player.wait(1s);
  player.screenshot(fmt::format("card-shaded-on-the-wall-clock-{}",
                                std::get<1>(GetParam()) == Scenario::Veteran ? "touch" : "mouse"));
}

INSTANTIATE_TEST_SUITE_P(, ChainCardUnderModalShadesOnTheWallClockJourney,
                         testing::Combine(testing::Values("bag"),
                                          testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::Values(rt::Size{800, 480})),
                         windowBuildAndSizeName);

using ChainTrackerJourney = BothBuildsJourney;

TEST_P(ChainTrackerJourney, TheSeaChartHidesTheTrackerAndTheTownShowsItAgain) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  goTo(player, isTouch(), Place::Chart);
  player.wait(1s);
  EXPECT_FALSE(player.seesText("强化一次武器")) << "over the chart's compass";
  player.checkLayout();
  leave(player, Place::Chart);
  player.waitUntil("the tracker in the town", [&] { return player.seesText("强化一次武器"); });
}

TEST_P(ChainTrackerJourney, TheSeaChartKeepsTheTrackerHiddenAfterAnIslandsStageListCloses) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  goTo(player, isTouch(), Place::Chart);
  openThePalmIslandsStages(player);
  player.waitFor("fightExt.close");
  player.wait(1s);
  EXPECT_FALSE(player.seesText("强化一次武器")) << "over the chart and its stage list";
  player.click("fightExt.close");
  player.waitUntilGone("fightExt.close");
  player.wait(1s);
  EXPECT_FALSE(player.seesText("强化一次武器")) << "over the chart once its stage list has closed";
}

// The idle fights' end asks for the task lists, whose chain shows the tracker: the chart keeps it away still.
TEST_P(ChainTrackerJourney, TheSeaChartKeepsTheTrackerHiddenAfterIdleFightsAndTheirStageList) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  openIdleFighting(player);
  isTouch() ? player.tapAndType("chooseMaxBtn.number_Acct", "1") : player.type("chooseMaxBtn.number_Acct", "1");
  player.click("enterView.startBtn");
  player.waitFor("enterView.returnBtn", 200s);
  player.wait(1s);
  EXPECT_FALSE(player.seesText("强化一次武器")) << "over the idle fights";
  player.click(player.find("enterView.returnBtn")->parent()->parent().cast<rt::Container>()->getChildByName("close"));
  player.waitUntilGone("enterView.returnBtn");
  player.wait(1s);
  // The stage list, where the idle fights leave it open.
  if (player.sees("fightExt.close")) player.click("fightExt.close");
  player.waitUntilGone("fightExt.close");
  player.wait(1s);
  EXPECT_TRUE(player.sees("wmapline")) << "the chart";
  EXPECT_FALSE(player.seesText("强化一次武器")) << "over the chart once the idle fights and the stage list have closed";
}

TEST_P(ChainTrackerJourney, AStageEnteredFromTheSeaChartShowsTheTrackerAgain) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  goTo(player, isTouch(), Place::Stage);
  player.waitUntil("the tracker in the stage", [&] { return player.seesText("强化一次武器"); });
}

PLAY_IN_BOTH_BUILDS(ChainTrackerJourney);

/// Names a case of a build and a screen size, as "Touch_800x480".
std::string buildAndSizeName(const testing::TestParamInfo<std::tuple<Scenario, rt::Size>>& info) {
  const auto [build, screen] = info.param;
  return fmt::format("{}_{}x{}", build == Scenario::Veteran ? "Touch" : "Mouse", screen.width, screen.height);
}

/// A stage's go arrow stands at the screen's right edge, halfway down, until the player presses on. The task tracer's
/// lines, its fold button and its folded tab keep clear of it, so that its word reads, at every size in both builds.
class GoArrowJourney : public Journey, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {
 protected:
  /// Opens the palm island's stage list and enters the stage of this title: the list opens at the last stage reached,
  /// and the first ones lie pages to the left.
  void enterFromTheList(CaptainsRoad& road, std::string_view stage) {
    road.openStageList();
    player.wait(1500ms);  // until the list stands still
    for (int pages = 0; pages < 3 && !player.seesText(stage) && player.sees("allRound.leftarrow"); ++pages) {
      player.click("allRound.leftarrow");
      player.wait(1s);
    }
    road.enterStage(stage);
  }

  /// Logs in, enters a stage and waits for its go arrow; gives where the arrow that the player sees stands on the
  /// screen.
  rt::Rect enterAStageUntilItsGoArrowShows() {
    const auto [build, screen] = GetParam();
    player.logIn(build, screen);
    goTo(player, build == Scenario::Veteran, Place::Stage);
    const auto go = SceneUtils::gameSceneInstance()->go;
    rt::Rect drawn;
    player.waitUntil("the go arrow", [&] { return go->isOnStage() && !(drawn = search::drawnBoxOf(go)).isEmpty(); });
    return drawn;
  }

  /// Where a stage shows its next group: taps three times on the sand straight up or down the beach, then presses the
  /// go arrow until a group meets the captain, and watches that fight to its end.
  void tapUpOrDownTheBeachThenPressTheArrowUntilAFight(bool up) {
    const auto scene = SceneUtils::gameSceneInstance();
    const auto roles = SceneUtils::sceneRole();
    const auto captain = SceneUtils::currentPlayer();
    // A press on the sand walks him there, and so does one on his own figure where it stands over the sand: the
    // press passes on to the scene. On the large screen his figure reaches far up the beach above his feet. The
    // chat's box lets presses through to what lies under it but walks nobody.
    const auto onTheSand = [&](rt::Point at) {
      const auto ground = scene->gameScene->sceneMove();
      const rt::Point spot = ground->globalToLocal(at);
      const auto target = rt::stage()->pointerTargetAt(at);
      return (target == ground || (target && captain->contains(target))) && ground->hittest(spot.x, spot.y) &&
             !GameSceneConfig::get().groundCoveredAt(at);
    };
    player.waitUntil("the next group", CaptainsRoad::monsterAhead);
    player.waitUntil("the go arrow", [&] { return !search::drawnBoxOf(scene->go).isEmpty(); });
    untilTheCaptainStands(player);
    // Three taps on the sand straight up or down the beach, as far as it shows clear of the head and the menu's bar.
    const double line = captain->y();
    for (int tap = 0; tap < 3; ++tap) {
      const rt::Point feet = captain->localToGlobal({0, 0});
      std::optional<rt::Point> sand;
      // Straight up or down from his feet, or else just beside his figure, which need not stand centred on them: his
      // sword reaches further on one side.
      const rt::Rect figure = captain->globalBounds();
      for (double reach = rt::stage()->stageHeight() / 2.0; reach > 40 && !sand; reach -= 10) {
        for (const double x : {feet.x, figure.x - 10, figure.right() + 10}) {
          const rt::Point at{x, feet.y + (up ? -reach : reach)};
          const double depth = roles->globalToLocal(at).y;
          if (!sand && at.y > 0 && at.y < rt::stage()->stageHeight() && depth > 760 && depth < 1305 && onTheSand(at)) {
            sand = at;
          }
        }
      }
      if (!sand) break;
      const rt::Point from = captain->position();
      player.clickAt(*sand);
      player.waitUntil("the captain to walk up or down the beach",
                       [&] { return std::abs(captain->y() - from.y) > 20 || scene->isFightState; });
      untilTheCaptainStands(player);
    }
    ASSERT_GT(std::abs(captain->y() - line), 120) << "the taps led him no way up or down the beach";
    ASSERT_FALSE(scene->isFightState) << "the taps led him into the group before the arrow was pressed";
    for (int press = 1; !scene->isFightState; ++press) {
      ASSERT_LE(press, 8) << "the arrow walked the captain past the group, he at " << captain->x() << ","
                          << captain->y() << ", the group at " << roles->getAllMonster().front()->x() << ","
                          << roles->getAllMonster().front()->y();
      rt::Rect arrow;
      player.waitUntil("the go arrow", [&] { return !(arrow = search::drawnBoxOf(scene->go)).isEmpty(); });
      const double from = captain->x();
      player.clickAt({arrow.x + arrow.width / 2, arrow.y + arrow.height / 2});
      player.waitUntil("the captain to walk on", [&] { return captain->x() > from + 20 || scene->isFightState; });
      untilTheCaptainStands(player);
      player.wait(1500ms);  // a group that runs at him meets him
    }
    player.waitFor("winOrLost", 90s);
    player.clickAtUntil([] { return rt::Point{60, 200}; }, "the stage again", [&] { return !scene->isFightState; });
  }
};

TEST_P(GoArrowJourney, TheTaskTracerLeavesTheStagesGoArrowClear) {
  const rt::Rect arrow = enterAStageUntilItsGoArrowShows();
  const auto expectClear = [&](std::string_view form) {
    for (const auto& node : search::shownFrom(ScenePanel::instance()->taskTracerLayer)) {
      const auto group = node.as<rt::Container>();
      const auto text = node.as<rt::TextBox>();
      if ((group && !group->children().empty()) || (text && text->text().empty())) continue;
      const rt::Rect box = node->globalBounds(), both = box.intersection(arrow);
      EXPECT_FALSE(both.width >= 3 && both.height >= 3)
          << form << ": " << search::pathOf(node) << " at " << box.x << "," << box.y << " " << box.width << "x"
          << box.height << " lies over the go arrow at " << arrow.x << "," << arrow.y << " " << arrow.width << "x"
          << arrow.height;
    }
  };
  expectClear("the tracer");
  // The mouse build's tracer folds to its tab, which stands where the panel did.
  if (!player.sees("max.minbtn")) return;
  player.click("max.minbtn");
  player.waitFor("min.maxbtn");
  expectClear("the folded tracer");
}

// A stage leaves the task tracer out, whose panel, folded tab or next-task button would stand on the sand where the
// monsters come and take the presses meant for them; the town shows it.
TEST_P(GoArrowJourney, TheTaskTracerStandsAsideInAStage) {
  const auto [build, screen] = GetParam();
  const auto tracerShows = [&] {
    return player.sees("max.minbtn") || player.sees("min.maxbtn") || player.sees("nextTaskButton");
  };
  player.logIn(build, screen);
  player.waitUntil("the tracer in town", tracerShows);
  goTo(player, build == Scenario::Veteran, Place::Stage);
  player.wait(1s);
  EXPECT_FALSE(tracerShows());
}

// The settings keep out of the arrow's place too, on the screens where their column runs down past the middle.
TEST_P(GoArrowJourney, TheSettingsLeaveTheStagesGoArrowClear) {
  const rt::Rect arrow = enterAStageUntilItsGoArrowShows(), set = player.waitFor("SetSp.Set")->globalBounds();
  const rt::Size screen = std::get<1>(GetParam());
  EXPECT_FALSE(set.intersects(arrow)) << "the settings at " << set.x << "," << set.y << " " << set.width << "x"
                                      << set.height << ", the go arrow at " << arrow.x << "," << arrow.y;
  EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(set));
}

// The chain tracker's card stands on the same edge, between the settings and the arrow, so that 前进 reads whole.
TEST_P(GoArrowJourney, TheChainTrackerLeavesTheStagesGoArrowClear) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  const rt::Rect arrow = enterAStageUntilItsGoArrowShows();
  player.waitUntil("the tracker in the stage", [&] { return player.seesText("强化一次武器"); });
  const rt::Rect card = player.waitFor("RightBtnicon")->globalBounds();
  const rt::Rect set = player.waitFor("SetSp.Set")->globalBounds();
  const auto describe = [](const rt::Rect& box) {
    return fmt::format("{},{} {}x{}", box.x, box.y, box.width, box.height);
  };
  EXPECT_FALSE(card.intersects(arrow)) << "the card at " << describe(card) << ", the go arrow at " << describe(arrow);
  EXPECT_FALSE(card.intersects(set)) << "the card at " << describe(card) << ", the settings at " << describe(set);
  const rt::Size screen = std::get<1>(GetParam());
  EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(card)) << describe(card);
}

// The arrow is a picture that takes no press: a press on it falls on the beach behind it, which walks the captain on
// towards it, as a press on the sand further down does. The camera keeps the captain a little below the screen's
// middle, where the arrow's frame stands, and the arrow is drawn low in its frame, on his feet's line: a press on what
// the player sees walks him on along the sand, press after press, into the next group and on past it.
TEST_P(GoArrowJourney, EachPressOnTheArrowWalksTheCaptainOn) {
  enterAStageUntilItsGoArrowShows();
  const auto scene = SceneUtils::gameSceneInstance();
  const auto captain = SceneUtils::currentPlayer();
  const double line = captain->y();
  for (int press = 1; press <= 4; ++press) {
    rt::Rect drawn;
    player.waitUntil(fmt::format("the arrow before press {}", press), [&] {
      return player.sees("stageclear.box") ||
             (!scene->isFightState && !(drawn = search::drawnBoxOf(scene->go)).isEmpty());
    });
    // On the largest screen each press walks a long way, and the stage's last group, which runs at him as he comes
    // near, falls to the second.
    if (player.sees("stageclear.box")) {
      EXPECT_GT(press, 2) << "the stage was cleared";
      break;
    }
    const rt::Point feet = captain->localToGlobal({0, 0});
    const double from = captain->x();
    player.clickAt({drawn.x + drawn.width / 2, drawn.y + drawn.height / 2});
    player.waitUntil(
        fmt::format("press {} to walk the captain on, his feet at {},{} and the arrow drawn at {},{} {}x{}", press,
                    feet.x, feet.y, drawn.x, drawn.y, drawn.width, drawn.height),
        [&] { return captain->x() > from + 100 || scene->isFightState; });
    EXPECT_GT(captain->x(), from + 20) << "press " << press;
    EXPECT_LT(std::abs(captain->y() - line), 40) << "press " << press << " led him up or down the beach";
    // He walks on until he stands, or until he meets a group, whose fight the player watches to its end.
    for (double at = 0; at != captain->x() && !scene->isFightState;) {
      at = captain->x();
      player.wait(400ms);
    }
    // The groups stand on his line, clear of the menu's buttons at the screen's foot.
    for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
      for (const auto& monster : group->getMonsterInstanceList()) {
        const rt::Rect figure = monster->character()->unitMC->globalBounds();
        for (const auto& node : search::shownFrom(ScenePanel::instance()->mainMenuCon)) {
          const auto container = node.as<rt::Container>();
          if (container && !container->children().empty()) continue;
          const rt::Rect both = node->globalBounds().intersection(figure);
          EXPECT_FALSE(both.width >= 3 && both.height >= 3)
              << monster->character()->playerName->text() << " at " << figure.x << "," << figure.y << " stands under "
              << search::pathOf(node) << " after press " << press;
        }
      }
    }
    if (scene->isFightState) {
      player.waitFor("winOrLost", 90s);
      player.clickAtUntil([] { return rt::Point{60, 200}; }, "the stage again", [&] { return !scene->isFightState; });
    }
  }
}

/// Where the stage's monsters are drawn on the screen, their names with them; empty for those wholly off it.
std::vector<std::pair<std::string, rt::Rect>> groupsInSight() {
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  std::vector<std::pair<std::string, rt::Rect>> seen;
  for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
    for (const auto& monster : group->getMonsterInstanceList()) {
      const auto figure = monster->character();
      const rt::Rect drawn = figure->unitMC->globalBounds().united(figure->playerName->globalBounds());
      if (drawn.intersects(screen)) seen.emplace_back(figure->playerName->text(), drawn);
    }
  }
  return seen;
}

// On the palm island's stages of two groups, the second waits beyond the screen's right edge once the first has
// fallen, where the arrow points. The player presses the arrow until it comes into sight; where the captain then
// stands, or where it has run at him, it stands wholly on the screen and clear of the arrow, rather than half under it
// past the edge.
TEST_P(GoArrowJourney, TheNextGroupComesIntoSightClearOfTheArrow) {
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  CaptainsRoad road(player);
  const rt::Rect whole{0, 0, double(screen.width), double(screen.height)};
  const auto scene = SceneUtils::gameSceneInstance();
  const auto captain = SceneUtils::currentPlayer();
  for (const std::string_view stage : {"礁石滩", "墨染潮池", "椰林伏击"}) {
    SCOPED_TRACE(stage);
    enterFromTheList(road, stage);
    road.beatTheNextMonster();
    player.waitUntil("the next group", CaptainsRoad::monsterAhead);
    untilTheCaptainStands(player);
    for (const auto& [name, drawn] : groupsInSight()) {
      ADD_FAILURE() << name << " shows at " << drawn.x << "," << drawn.y << " before the captain has walked on";
    }
    rt::Rect arrow;
    for (int press = 1; groupsInSight().empty() && !scene->isFightState; ++press) {
      ASSERT_LE(press, 8) << "the arrow never led to the next group";
      player.waitUntil("the go arrow", [&] { return !(arrow = search::drawnBoxOf(scene->go)).isEmpty(); });
      const double from = captain->x();
      player.clickAt({arrow.x + arrow.width / 2, arrow.y + arrow.height / 2});
      player.waitUntil("the captain to walk on", [&] { return captain->x() > from + 20 || scene->isFightState; });
      untilTheCaptainStands(player);
    }
    // A group that he comes near runs at him: it meets him wherever it came into sight, and stands there.
    arrow = search::drawnBoxOf(scene->go);
    for (const auto& [name, drawn] : groupsInSight()) {
      EXPECT_TRUE(whole.contains(drawn)) << name << " at " << drawn.x << "," << drawn.y << " " << drawn.width << "x"
                                         << drawn.height << " stands partly off the screen";
      const rt::Rect both = drawn.intersection(arrow);
      EXPECT_FALSE(both.width >= 3 && both.height >= 3)
          << name << " at " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height
          << " stands under the arrow at " << arrow.x << "," << arrow.y << " " << arrow.width << "x" << arrow.height;
    }
    road.playTheStage();
  }
}

// The arrow walks the captain on at the height he stands, wherever a tap on the sand has taken him: a group that
// stands on its own line up or down the beach from him runs at him as he passes, so that each press still leads into
// the next fight.
TEST_P(GoArrowJourney, AfterATapUpOrDownTheBeachTheArrowStillLeadsIntoTheNextGroup) {
  enterAStageUntilItsGoArrowShows();
  for (const bool up : {true, false}) {
    SCOPED_TRACE(up ? "up the beach" : "down the beach");
    tapUpOrDownTheBeachThenPressTheArrowUntilAFight(up);
    if (HasFatalFailure()) return;
    player.waitUntil("the next group or the box",
                     [&] { return CaptainsRoad::monsterAhead() || player.sees("stageclear.box"); });
    if (player.sees("stageclear.box")) break;
  }
}

// The same holds for the palm island's first groups, the first stage's one included, which stand in sight of the
// captain as he enters at the beach's left end: they let him enter and look, and still meet him when a tap has taken
// him up or down the beach before the arrow walks him past them.
TEST_P(GoArrowJourney, AfterATapUpOrDownTheBeachTheArrowLeadsIntoThePalmIslandsFirstGroup) {
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  CaptainsRoad road(player);
  const auto scene = SceneUtils::gameSceneInstance();
  // The second stage's first group and the first stage's one, each after taps up and then down the beach.
  for (const auto& [stage, up] : {std::pair{"礁石滩", true}, std::pair{"礁石滩", false}, std::pair{"初登浅滩", true},
                                  std::pair{"初登浅滩", false}}) {
    SCOPED_TRACE(fmt::format("{}, {}", stage, up ? "up the beach" : "down the beach"));
    enterFromTheList(road, stage);
    player.waitUntil("the first group", CaptainsRoad::monsterAhead);
    player.wait(1500ms);  // as the player looks before he goes at it
    ASSERT_FALSE(scene->isFightState) << "the first group ran at the captain as he entered";
    tapUpOrDownTheBeachThenPressTheArrowUntilAFight(up);
    if (HasFatalFailure()) return;
    player.clickAtUntil([] { return rt::Point{60, 200}; }, "the stage again", [&] { return !scene->isFightState; });
    player.waitUntil("the next group or the box",
                     [&] { return CaptainsRoad::monsterAhead() || player.sees("stageclear.box"); });
    if (player.sees("stageclear.box")) {
      road.openTheBox();
    } else {
      road.playTheStage();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, GoArrowJourney,
                         testing::Combine(testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::ValuesIn(RectangleUtil::kDesignSizes)),
                         buildAndSizeName);

// The large screen draws the captain and the groups twice their size; the go arrow there takes as large a share of
// the screen's width as on the screen of the usual size, where it stood small and far off at the right edge before.
class GoArrowSizeJourney : public Journey {};

TEST_F(GoArrowSizeJourney, TheLargeScreensGoArrowIsAsLargeForTheScreenAsTheUsualOnes) {
  std::map<int, double> share;
  onEachScreen(std::array{rt::Size{1250, 650}, rt::Size{1920, 1080}}, [&](const rt::Size screen) {
    player.logIn(Scenario::Veteran, screen);
    goTo(player, true, Place::Stage);
    const auto go = SceneUtils::gameSceneInstance()->go;
    rt::Rect drawn;
    player.waitUntil("the go arrow", [&] { return go->isOnStage() && !(drawn = search::drawnBoxOf(go)).isEmpty(); });
    share[screen.width] = drawn.width / screen.width;
    player.screenshot(fmt::format("go-arrow-{}x{}", screen.width, screen.height));
    EXPECT_LE(drawn.right(), screen.width) << "the arrow runs off the screen";
  });
  EXPECT_GE(share[1920], 0.9 * share[1250]) << "the arrow takes " << share[1920] * 100 << " % of the large screen's "
                                            << "width, " << share[1250] * 100 << " % of the usual one's";
}

/// While the captain follows a route by himself the plate "自动寻路中" shows across the screen, above him, and leaves
/// his name and title clear wherever the camera holds him in the town, at every size in both builds.
class RoutePlateJourney : public Journey, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {};

TEST_P(RoutePlateJourney, ThePlateCoversNoneOfTheCaptainsTitleWhileHeWalks) {
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  player.waitUntil("the town", CaptainsRoad::inTown);
  player.wait(2s);  // until the town has come in and takes presses
  const auto tips = TipsVO::getInstance()->bagTipsWin;
  const auto captain = SceneUtils::currentPlayer();
  int looks = 0;
  const auto expectTheTitleClear = [&](std::string_view where) {
    const rt::Rect drawn = search::drawnBoxOf(player.waitFor("autoWay"));
    for (const auto& node : search::shownFrom(captain->character())) {
      const auto text = node.as<rt::TextBox>();
      if (!node.as<TFImage>() && !(text && !text->text().empty())) continue;
      const rt::Rect title = node->globalBounds(), both = title.intersection(drawn);
      ++looks;
      EXPECT_FALSE(both.width >= 2 && both.height >= 2)
          << "the plate at " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height << " lies over "
          << search::pathOf(node) << " at " << title.x << "," << title.y << " " << title.width << "x" << title.height
          << ", the captain " << where;
    }
  };
  // A route sets off from where he stands.
  tips->showAutoWay(1);
  expectTheTitleClear("at his start");
  // Along the town's ground from one end to the other, at its back and at its front, as a route leads him.
  for (const rt::Point to : {rt::Point{300, 800}, {1200, 805}, {2200, 795}, {2200, 1010}, {1200, 1010}, {300, 1010}}) {
    // Towards it, by a tap on the ground a step ahead of him on the screen.
    const rt::Point from = captain->position(), step = (to - from) * (240 / std::max(1.0, rt::distance(to, from)));
    player.clickAt(SceneUtils::sceneRole()->localToGlobal(from + step));
    // A press puts the plate away; the route shows it again as he walks on.
    tips->showAutoWay(1);
    for (double x = -1, y = -1; x != captain->x() || y != captain->y();) {
      x = captain->x(), y = captain->y();
      expectTheTitleClear(fmt::format("walking to {},{}", to.x, to.y));
      player.wait(250ms);
    }
  }
  EXPECT_GT(looks, 0);
}

// Nor does it lie over the mouse build's column at the left of the town, the head and the ship's plate under it.
TEST_P(RoutePlateJourney, ThePlateLeavesTheShipsPlateClear) {
  const auto [build, screen] = GetParam();
  if (build != Scenario::MouseVeteran) GTEST_SKIP() << "the ship's plate is the mouse build's";
  player.logIn(build, screen);
  player.waitUntil("the town", CaptainsRoad::inTown);
  TipsVO::getInstance()->bagTipsWin->showAutoWay(1);
  const rt::Rect drawn = search::drawnBoxOf(player.waitFor("autoWay"));
  for (const char* key : {"seaship.gloomySor", "playerHead.board"}) {
    const rt::Rect plate = search::drawnBoxOf(player.waitFor(key));
    ASSERT_GT(plate.width, 0) << key;
    EXPECT_FALSE(plate.intersects(drawn.inflated(2, 2)))
        << "the route's plate at " << drawn.x << "," << drawn.y << " to " << drawn.right() << "," << drawn.bottom()
        << " against " << key << " at " << plate.x << "," << plate.y << " to " << plate.right() << ","
        << plate.bottom();
  }
  player.screenshot(fmt::format("route-plate-town-mouse-{}x{}", screen.width, screen.height));
}

// A route from the town sails the ship across the chart under the plate: it hides no island's name there.
TEST_P(RoutePlateJourney, ThePlateCoversNoIslandsNameOnTheChart) {
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  player.click("worldmap");
  const auto islands = player.waitFor("wmapline").cast<rt::Container>();
  player.waitUntil("the islands", [&] { return islands->numChildren() >= 5; });
  player.wait(1s);
  TipsVO::getInstance()->bagTipsWin->showAutoWay(1);
  const rt::Rect drawn = search::drawnBoxOf(player.waitFor("autoWay"));
  int names = 0;
  for (const auto& island : islands->children()) {
    if (!island->visible()) continue;
    // The name's ribbon lies across the foot of the island's picture, 136 of its 180 across and 32 of its 150 down.
    const rt::Rect shown = island->globalBounds();
    const double k = shown.width / 180;
    const rt::Rect name{shown.x + 22 * k, shown.y + 117 * k, 136 * k, 32 * k};
    ++names;
    EXPECT_FALSE(name.intersects(drawn)) << "the plate at " << drawn.x << "," << drawn.y << " to " << drawn.right()
                                         << "," << drawn.bottom() << " over the name of island " << island->name()
                                         << " at " << name.x << "," << name.y << " to " << name.right() << ","
                                         << name.bottom();
  }
  EXPECT_GE(names, 5);
  player.screenshot(fmt::format("route-plate-chart-{}-{}x{}", build == Scenario::Veteran ? "touch" : "mouse",
                                screen.width, screen.height));
}

INSTANTIATE_TEST_SUITE_P(, RoutePlateJourney,
                         testing::Combine(testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::ValuesIn(RectangleUtil::kDesignSizes)),
                         buildAndSizeName);

/// The guide's tip window stands over the main screen's layers, where none of the main menu's buttons reach, so that it
/// hides none of them: the rows of every event a veteran may be offered, the settings on the touch builds' smallest
/// screen, and the buttons of the world boss and the siege while they run.
class GuideTipJourney : public Journey, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {};

TEST_P(GuideTipJourney, TheTipLiesClearOfTheMainMenu) {
  // The lost fight's first advice, the longest of the tips, and the level's, which leads on by a link.
  constexpr int kLostFightTip = 1, kLevelTip = 5;
  const auto [build, screen] = GetParam();
  server.prepare([](sandbox::Player& visitor) {
    visitor.announce("everyWindowOffered");
    visitor.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen;
    visitor.state<sandbox::Events>().siege = sandbox::Events::kOpen;
  });
  player.logIn(build, screen);
  player.waitFor("buttonSiegeSp.buttonSiege");
  // Every event is offered, in as many rows as the screen needs; the windows that greet such a veteran are put away.
  for (int shown = 0; shown < 5 && player.sees("close"); ++shown) {
    player.click("close");
    player.wait(500ms);
  }
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  guide->showTip2(kLevelTip);
  guide->showTip2(kLostFightTip);
  guide->choosepPopTipIndex();
  const rt::Rect tip = player.waitFor("poptipbg")->globalBounds();
  player.wait(1s);
  // The frame's top is the ribbon of its title, which stands above the wood, at every size and in every shape: the
  // town's shapes of the touch builds' 800x480 and the mouse build's 1136x640 once carried the tip's icon there, and
  // the latter its title beside it, with no ribbon. A button above the ribbon that reaches down onto it by a pixel
  // hides its edge.
  {
    const rt::Rect drawn = search::drawnBoxOf(player.find("poptipbg"));
    EXPECT_LE(drawn.y, tip.y + 2) << "no ribbon on the tip: its frame is drawn from " << drawn.y << ", its box from "
                                  << tip.y;
    // Its cloth, left of the close, holds the title in letters about as large as the tip's own title: on the narrow
    // tip its tails once took all but a 48 px strip, which drew the title in 9 px letters.
    const rt::Rect close = player.find("poptip.closeBtn")->globalBounds();
    const int letters = int(player.find("poptip.tiptitle").cast<rt::TextBox>()->defaultTextFormat().size.value_or(12));
    int cloth = 0;
    for (int row = 2; row <= 8; ++row) {
      const auto pixels = player.pixelsIn({tip.x, tip.y + row, close.x - tip.x, 1});
      cloth = std::max(cloth, int(std::ranges::count_if(pixels, [](std::uint32_t rgb) {
                         const int red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
                         return red > green + 50 && red > blue + 50;
                       })));
    }
    EXPECT_GE(cloth, letters * 3 * 8 / 5)
        << "the tip's ribbon is " << cloth << " px of cloth for a title of three " << letters << " px letters";
  }
  for (const auto& node : search::shownFrom(ScenePanel::instance()->mainMenuCon)) {
    const auto group = node.as<rt::Container>();
    const auto text = node.as<rt::TextBox>();
    if ((group && !group->children().empty()) || (text && text->text().empty())) continue;
    const rt::Rect box = node->globalBounds(), both = box.intersection(tip);
    EXPECT_FALSE(both.width >= 3 && both.height > 0)
        << search::pathOf(node) << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height
        << " lies over the tip at " << tip.x << "," << tip.y << " " << tip.width << "x" << tip.height;
  }
  // At home the captain stands in the middle, under his name and a veteran's title, which stand higher than a new
  // captain's: the tip leaves them clear.
  const auto sights = sightsOfTheScene();
  const auto him = std::ranges::find(sights, std::string("the captain"), &std::pair<std::string, rt::Rect>::first);
  ASSERT_NE(him, sights.end()) << "no captain in sight";
  const rt::Rect both = him->second.intersection(tip);
  EXPECT_FALSE(both.width >= 3 && both.height >= 3)
      << "the tip at " << tip.x << "," << tip.y << " to " << tip.right() << "," << tip.bottom()
      << " lies over the captain at " << him->second.x << "," << him->second.y << " to " << him->second.right() << ","
      << him->second.bottom();
  // The mouse build's chat box lies above it, at its foot or its left: its tabs and input row stand clear of the tip's
  // frame, not against it.
  if (build == Scenario::MouseVeteran) {
    const rt::Rect near{tip.x - 3, tip.y - 3, tip.width + 6, tip.height + 6};
    for (const auto& shown : search::shownFrom(player.waitFor("input.inputBack")->parent())) {
      if (shown.as<rt::Container>()) continue;
      const rt::Rect box = shown->globalBounds(), both = box.intersection(near);
      EXPECT_FALSE(both.width > 0 && both.height > 0)
          << search::pathOf(shown) << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height
          << " stands against the tip at " << tip.x << "," << tip.y << " " << tip.width << "x" << tip.height;
    }
  }
  player.screenshot(
      fmt::format("guide-tip-{}-{}x{}", build == Scenario::Veteran ? "touch" : "mouse", screen.width, screen.height));
}

// The tip's dark well holds its lines and its link with little to spare: the advice of the training tree, three lines
// and no link, leaves no room for a link's row below its text, where on the large screen a third of the well lay bare
// under it.
TEST_P(GuideTipJourney, TheTipsWellFitsItsText) {
  constexpr int kTrainingTip = 3;
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  guide->showTip2(kTrainingTip);
  player.waitFor("poptipbg");
  player.wait(1s);
  const rt::Rect well = player.find("poptip.poptipWell")->globalBounds();
  const auto text = player.find("poptip.tipdes").cast<rt::TextBox>();
  ASSERT_TRUE(text && text->numLines() > 0);
  const double scale = text->height() > 0 ? text->globalBounds().height / text->height() : 1;
  const double letters = text->textHeight() - text->getLineMetrics(text->numLines() - 1).leading;
  const double foot = text->globalBounds().y + (rt::TextBox::kGutter + letters) * scale;
  const double row = guide->widget<rt::Container>("poptip.graphImg2")->getChildAt(0)->globalBounds().height;
  EXPECT_LE(well.bottom() - foot, row * 0.75) << "the well ends at " << well.bottom() << ", " << text->numLines()
                                              << " lines at " << foot << ", a link's row " << row << " high";
  EXPECT_LE(foot, well.bottom() - 3);
  // The level's tip, which leads on by a link, has the link's row in its well again.
  constexpr int kLevelTip = 5;
  guide->showTip2(kLevelTip);
  guide->choosepPopTipIndex();
  player.wait(500ms);
  const auto shown = search::shownFrom(player.find("poptip"));
  const auto link = std::ranges::find_if(shown, [](const auto& node) { return node->name().starts_with("graphImg"); });
  ASSERT_NE(link, shown.end()) << "the level's tip shows no link";
  const rt::Rect linkRow = (*link)->globalBounds(), linked = player.find("poptip.poptipWell")->globalBounds();
  EXPECT_GE(linked.bottom(), linkRow.y + 0.75 * linkRow.height)
      << "the link's row at " << linkRow.y << " to " << linkRow.bottom() << ", the well ends at " << linked.bottom();
  player.screenshot(fmt::format("guide-tip-training-{}-{}x{}", build == Scenario::Veteran ? "touch" : "mouse",
                                screen.width, screen.height));
}

TEST_P(GuideTipJourney, ATipThatComesWhileAWindowIsOpenWaitsBeneathItAndShowsWhenItCloses) {
  // The advice to change the skill, which the training tree's second point brings while the tree is open.
  constexpr int kSkillTip = 6;
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  player.click("experienceSp.experience");
  player.waitFor("duNumber");
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  guide->showTip2(kSkillTip);
  player.wait(1s);
  const auto tip = guide->widget("poptip");
  const rt::Rect frame = guide->widget("poptip.poptipbg")->getBounds(rt::stage());
  const auto reaches = [](const rt::Ref<rt::Node>& node) {
    const auto target = rt::stage()->pointerTargetAt(search::middleOf(node));
    return target && target->isWithin(*node);
  };
  // The points, the arrows and the close of the tree that lie where the tip's frame is each take their press.
  for (const auto& node : search::shownFrom(rt::stage())) {
    if (node->isWithin(*tip) || !(node->name() == "ball" || node.as<Button>())) continue;
    if (!frame.contains(search::middleOf(node))) continue;
    EXPECT_TRUE(reaches(node)) << search::pathOf(node) << " lies under the tip: a press there reaches "
                               << search::pathOf(rt::stage()->pointerTargetAt(search::middleOf(node)));
  }
  EXPECT_FALSE(reaches(guide->widget("poptip.closeBtn"))) << "the tip stands over the tree";

  // Closed, the tree leaves the tip over the town, where its close takes the press.
  player.click(role()->displayList->get("0203").as<rt::Node>());
  player.waitUntilGone("duNumber");
  player.wait(1s);
  EXPECT_TRUE(reaches(player.find("poptip.closeBtn")));
  player.click("poptip.closeBtn");
  player.waitUntilGone("poptip");
}

// A tip stands beneath the windows: where one meets its frame, as the activities that greet a veteran offered every
// event do on the touch builds' 1250x650, it hides whole, so that neither its edge nor its close stands out beside
// the window's frame; the window closed, it shows again and its close takes the press.
TEST_P(GuideTipJourney, ATipThatAWindowMeetsHidesWholeUntilTheWindowCloses) {
  constexpr int kLostFightTip = 1;
  const auto [build, screen] = GetParam();
  server.prepare([](sandbox::Player& visitor) { visitor.announce("everyWindowOffered"); });
  player.keepActivities = true;
  player.logIn(build, screen);
  player.waitUntil("a window that greets the veteran",
                   [&] { return !shownWindowsIn(ScenePanel::instance()->popCon).empty(); });
  player.wait(1s);
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  guide->showTip2(kLostFightTip);
  player.wait(1s);
  const rt::Rect frame = guide->widget("poptip.poptipbg")->getBounds(rt::stage());
  std::string over;
  for (const auto& win : shownWindowsIn(ScenePanel::instance()->popCon)) {
    const auto shown = win->shownArea();
    if (shown && shown->inflated(-2, -2).intersects(frame)) over = search::pathOf(win);
  }
  if (build == Scenario::Veteran && screen == rt::Size{1250, 650}) {
    EXPECT_FALSE(over.empty()) << "no window meets the tip at " << frame.x << "," << frame.y;
  }
  EXPECT_EQ(player.sees("poptip.closeBtn"), over.empty())
      << (over.empty() ? "the tip hides with no window over it" : "the tip's close shows beside " + over);
  EXPECT_EQ(player.sees("warRectg"), over.empty());
  player.closeActivities();
  player.waitUntil("every window closed", [&] { return shownWindowsIn(ScenePanel::instance()->popCon).empty(); });
  player.wait(1s);
  ASSERT_TRUE(player.sees("poptip.closeBtn")) << "the tip stays hidden once the windows have closed";
  player.click("poptip.closeBtn");
  player.waitUntilGone("poptip");
}

// The mouse build's arrow beside the task button, masked for a new captain and open after every stage, points at the
// button from its left, over the small buttons before it in their grid, which show through it: a press on one of them
// is meant for it, and reaches it where the screen is open, or nothing where the guide's cover holds it back; never the
// tasks. A press on the arrow where nothing shows through opens the tasks.
TEST_P(GuideTipJourney, APressThroughTheTaskButtonsArrowReachesWhatShowsThroughItOrNothing) {
  constexpr int kMaskedTaskArrow = 11, kTaskArrow = 67;
  const auto [build, screen] = GetParam();
  if (build != Scenario::MouseVeteran) GTEST_SKIP() << "the small buttons' grid is the mouse build's";
  // A task waits for its reward, so that the tasks open on its claim.
  server.prepare([](sandbox::Player& captain) {
    captain.state<sandbox::Tasks>().tasks[sandbox::Tasks::kCrabTask].state = sandbox::Tasks::kClaimable;
  });
  player.logIn(build, screen);
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  const auto task = role()->displayList->get("0300").as<rt::Node>();
  ASSERT_TRUE(task);
  const auto show = [&](int act) {
    const rt::Value row = XMLHelper::findData("ScriptSystem_UiScriptTemp", act);
    const auto step = rt::make<script::ScriptActVO>();
    step->actConditionID = 1;
    step->actType = rt::toInt(row["Script_Type"]);
    step->actText = rt::toText(row["Script_Text"]);
    step->actVaule = rt::toText(row["Script_Value"]);
    step->actDirec = rt::toInt(row["Script_LR"]);
    step->actMask = rt::toInt(row["Mask"]);
    ASSERT_EQ(step->actVaule, "0300");
    guide->showGuide(step);
    player.waitUntil("the arrow at the task button", [] { return CaptainsRoad::guidedAnchor() == "0300"; });
    player.wait(500ms);
  };
  const auto closeWindows = [&] {
    for (int shown = 0; shown < 3 && !shownWindowsIn(ScenePanel::instance()->popCon).empty(); ++shown) {
      player.click("close");
      player.wait(500ms);
    }
  };
  for (const int act : {kMaskedTaskArrow, kTaskArrow}) {
    SCOPED_TRACE(fmt::format("arrow {}", act));
    show(act);
    const bool masked = guide->arrowMasks();
    EXPECT_EQ(masked, act == kMaskedTaskArrow);
    const auto picture = guide->arrowPicture();
    const rt::Rect tip = picture->globalBounds(), button = task->globalBounds();
    EXPECT_TRUE(tip.right() <= button.x + 1 && tip.right() >= button.x - 12 && tip.y < button.bottom() &&
                tip.bottom() > button.y)
        << "the arrow at " << tip.x << "," << tip.y << " to " << tip.right() << "," << tip.bottom()
        << " points past the task button at " << button.x << "," << button.y;
    player.screenshot(fmt::format("guide-task-arrow-{}-mouse-{}x{}", act, screen.width, screen.height));
    // The ship's plate stands clear of the arrow, its caption and its tail, however the arrow bobs: beneath it the
    // plate would take the press meant for the tasks, and hide its ship's name behind the caption.
    rt::Rect swept = picture->parent()->parent()->globalBounds();
    for (int frame = 0; frame < 20; ++frame) {
      player.wait(34ms);
      swept = swept.united(picture->parent()->parent()->globalBounds());
    }
    const rt::Rect ship = search::drawnBoxOf(player.find("seaship.gloomySor"));
    EXPECT_FALSE(ship.intersects(swept)) << "the ship's plate at " << ship.x << "," << ship.y << " to " << ship.right()
                                         << "," << ship.bottom() << " under the arrow from " << swept.x << ","
                                         << swept.y << " to " << swept.right() << "," << swept.bottom();
    // The heart of the friends and the home page's anchor stand before it in the grid, under the arrow.
    int under = 0;
    for (const char* key : {"friendsBtnSp.friendsBtn", "homePageSp.homePage"}) {
      const auto neighbour = player.find(key);
      if (!neighbour || !neighbour->globalBounds().intersects(picture->globalBounds())) continue;
      ++under;
      const std::size_t browsed = host.browsed.size();
      player.clickAt(search::middleOf(neighbour));
      player.wait(1s);
      EXPECT_FALSE(player.sees("lqjl")) << "a press on " << key << " through the arrow opened the tasks";
      const bool answered = host.browsed.size() > browsed || !shownWindowsIn(ScenePanel::instance()->popCon).empty();
      EXPECT_EQ(answered, !masked) << key
                                   << (masked ? " answered a press under the guide's cover"
                                              : " took no press through the arrow");
      closeWindows();
      if (CaptainsRoad::guidedAnchor() != "0300") show(act);
    }
    EXPECT_GT(under, 0) << "no small button before the task button under its arrow";
    // Where nothing shows through it, from its tail along its body, it stands for the task button: a point that the
    // arrow covers however it bobs.
    auto& arrow = *picture->parent()->parent();
    const rt::Rect now = picture->globalBounds();
    const auto takenByTheArrow = [&](rt::Point point) {
      const auto target = rt::stage()->pointerTargetAt(point);
      return target && (target.get() == &arrow || target->isWithin(arrow));
    };
    rt::Point at{now.x + 14, now.y + now.height / 2};
    for (; at.x < now.right() - 24 && (neighbourUnder(arrow, at, task) || !takenByTheArrow(at)); at.x += 4) {
    }
    ASSERT_TRUE(takenByTheArrow(at) && !neighbourUnder(arrow, at, task)) << "the arrow lies over other buttons only";
    player.clickAt(at);
    player.waitUntil("the tasks", [&] { return player.sees("lqjl"); });
    closeWindows();
    player.waitUntilGone("lqjl");
  }
}

INSTANTIATE_TEST_SUITE_P(, GuideTipJourney,
                         testing::Combine(testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::ValuesIn(RectangleUtil::kDesignSizes)),
                         buildAndSizeName);

}  // namespace
}  // namespace kesra::test

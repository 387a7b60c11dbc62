#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "CaptainsRoad.h"
#include "Places.h"
#include "data/model/MainType.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MssionVO.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/view/BattleShips.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "modules/script/view/ReturnWin.h"
#include "modules/script/view/ScriptMediator.h"
#include "modules/script/view/ScriptPanel.h"
#include "modules/script/view/ScriptPlotWin.h"
#include "modules/script/view/ScriptUIWin.h"
#include "modules/task/model/SearchPathEvent.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/Overheard.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/overlay/LetterPlate.h"
#include "ui/overlay/MaskHelper.h"
#include "ui/picture/TFImage.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/RectangleUtil.h"
#include "world/effect/GO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/actor/BaseRole.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"

namespace kesra::test {
namespace {

using script::ScriptPlotWin;
using script::ScriptUIWin;

constexpr int kStoryFlagReport = 10145, kStoryFightRequest = 10000;
constexpr int kPalmBeachPlot = 401, kTaskGuide = 430, kBeachRollBack = 460, kReefRollBack = 463;
constexpr int kPalmBeachGuide = 433, kReefGuide = 434;
constexpr int kSmithGuide = 432, kHelmsmanPlot = 402, kSkullCave = 200203, kSmithTask = 2002, kLogBookTask = 2003,
              kPalmBeach = 200101, kTidePools = 200103;
constexpr int kStoryPalmIsland = 2001, kStorySkullReef = 2002;
constexpr double kStoryPortalX = 2220;

class StoryJourney : public Journey {
 protected:
  static rt::Ref<ScriptPlotWin> plotWin() { return PlotHelper::getInstance()->plotWin.lock().as<ScriptPlotWin>(); }
  static rt::Ref<ScriptUIWin> guide() {
    return rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  }

  void unflag(std::initializer_list<int> flags) {
    server.prepare([flags = std::vector<int>(flags)](sandbox::Player& player) {
      for (const int flag : flags) player.state<sandbox::Character>().flags.erase(flag);
    });
  }

  /// The task that the guide leads to the claim of, done.
  void finishTheCrabTask() {
    server.prepare([](sandbox::Player& player) {
      player.state<sandbox::Tasks>().tasks[sandbox::Tasks::kCrabTask].state = sandbox::Tasks::kClaimable;
    });
  }

  rt::Ref<rt::Node> island(int mapID) {
    return player.waitFor("wmapline").cast<rt::Container>()->getChildByName(std::to_string(mapID));
  }

  /// The stories of that island, from the town, at their first page.
  void openIsland(int mapID = kStoryPalmIsland) {
    player.click("worldmap");
    player.waitUntil("the islands", [this, mapID] { return island(mapID)->visible(); });
    player.click(island(mapID));
    player.waitFor("entrance");
    player.click("storyMode.enter");
    // The veteran's list opens at the last page.
    for (int page = 0; page < 5 && !player.seesText("【第1话】"); ++page) {
      player.click("allRound.leftarrow");
      player.wait(800ms);
    }
    player.waitForText("【第1话】");
  }

  /// The list's cells are reused as it pages, so the first stage's button is found through its card's title.
  void fightFirstStage() {
    const auto title = search::byText("【第1话】");
    ASSERT_TRUE(title && title->parent());
    for (const auto& button : player.findAll("goFight")) {
      if (button->isWithin(*title->parent())) return player.click(button);
    }
    FAIL() << "no button on the first stage's card";
  }

  void waitForPlot() {
    player.waitUntil("the plot", [] { return plotWin() && plotWin()->isPlaying(); });
  }

  /// Clicks the plot on, line by line, to its end.
  void playPlot() {
    for (int clicks = 0; clicks < 60 && plotWin()->isPlaying(); ++clicks) {
      player.clickAt({625, 300});
      player.wait(400ms);
    }
    player.waitUntil(
        "the plot's end", [] { return !plotWin()->isPlaying(); }, 30s);
  }

  void waitForStage() {
    player.waitUntil("a monster", [] {
      const auto roles = SceneUtils::sceneRole();
      return rt::stage()->mouseChildren() && roles && !roles->getAllMonster().empty();
    });
  }

  void walkToTheMonster() {
    const auto before = server.countReceived(kStoryFightRequest);
    for (int taps = 0; taps < 20 && server.countReceived(kStoryFightRequest) == before; ++taps) {
      const double ahead = std::min(SceneUtils::currentPlayer()->x() + 200, kStoryPortalX);
      // Along the captain's own line, on which the monsters and the portal stand.
      player.clickAt(groundAt(ahead, SceneUtils::currentPlayer()->y()));
      player.wait(700ms);
    }
    ASSERT_GT(server.countReceived(kStoryFightRequest), before) << "never reached the monster";
  }

  /// The full training bar's tip closed and the stage's fight lost: the guide's tips of a defeat queue up.
  void expectTheTipsOfALostFirstFight() {
    player.waitForText("历练值已经够");
    player.click("closeBtn");
    heard->listen(fight::FightNote::PLAYBACK_END);
    walkToTheMonster();
    leaveFight();
    player.waitForText("切换【乱射】");
    std::vector<int> tips;
    for (const auto& tip : guide()->tipQueue()) tips.push_back(tip->popID);
    EXPECT_THAT(tips, testing::ElementsAre(1, 2, 3, 6));
  }

  /// The every-window veteran's first stage fight lost, and the advice's tip that follows it; gives the tip's place.
  rt::Rect adviceOfALostFight(Scenario build, rt::Size screen) {
    server.prepare([](sandbox::Player& visitor) { visitor.announce("everyWindowOffered"); });
    player.logIn(build, screen);
    openIsland();
    fightFirstStage();
    waitForStage();
    expectTheTipsOfALostFirstFight();
    player.wait(1s);
    return player.find("poptipbg")->globalBounds();
  }

  /// No name over a figure of the scene, or with `wholeFigures` no figure with its name, lies under the tip; gives how
  /// many there are.
  static int expectTheFiguresClearOf(const rt::Rect& tip, bool wholeFigures) {
    int figures = 0;
    for (const auto& node : search::shownFrom(SceneUtils::sceneRole())) {
      const auto name = node.as<TFImage>();
      if (!name || name->text().empty()) continue;
      ++figures;
      const rt::Rect box = wholeFigures ? name->parent()->globalBounds() : name->globalBounds();
      EXPECT_FALSE(tip.intersects(box)) << name->text() << " at " << box.x << "," << box.y << " to " << box.right()
                                        << "," << box.bottom() << " under the tip at " << tip.x << "," << tip.y
                                        << " to " << tip.right() << "," << tip.bottom();
    }
    return figures;
  }

  /// Each monster in sight, with its name, stands clear of those pieces of the main screen, and the tip, the first of
  /// them, lies over no name or figure, townsman's sign or chat line either.
  static void expectInSightBeside(const std::vector<std::pair<std::string, rt::Rect>>& pieces,
                                  Wander wander = Wander::kAsDrawn) {
    int monsters = 0;
    for (const auto& [sight, figure] : sightsOfTheScene(wander)) {
      const bool monster = sight == "a monster";
      monsters += monster ? 1 : 0;
      for (const auto& [what, box] : pieces) {
        if (!monster && what != "the tip") continue;
        const rt::Rect both = figure.intersection(box);
        EXPECT_FALSE(both.width >= 1 && both.height >= 1)
            << sight << " at " << figure.x << "," << figure.y << " to " << figure.right() << "," << figure.bottom()
            << " under " << what << " at " << box.x << "," << box.y << " to " << box.right() << "," << box.bottom();
      }
    }
    EXPECT_GT(monsters, 0) << "no monster in sight";
  }

  void leaveFight() {
    player.waitUntil(
        "the fight's end", [this] { return heard->count(fight::FightNote::PLAYBACK_END) > 0; }, 60s);
    player.wait(3s);
    player.clickAt({625, 200});
    player.waitUntil("the stage again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
  }

  /// The arrow's tip stands by the task button, whole and as large as the screen draws the button.
  void expectTheArrowByTheTaskButton() {
    const auto button = player.waitFor("taskPanel")->getBounds(rt::stage());
    const auto arrow = guide()->arrowPicture()->getBounds(rt::stage());
    EXPECT_GE(arrow.height, button.height);
    EXPECT_GE(arrow.width, 140);  // the picture's size on the small screen
    EXPECT_LT(button.x - (arrow.x + arrow.width), arrow.width);
    EXPECT_GE(button.x + 10, arrow.x + arrow.width);  // it bobs 10 px towards the button
  }

  /// The cover takes every press but the task button's, on every part of the screen: the map and the main bar's task
  /// button too.
  void expectTheTaskButtonAlonePressable() {
    const auto worldmap = player.waitFor("worldmap");
    player.clickAt(worldmap->localToGlobal({worldmap->width() / 2, worldmap->height() / 2}));
    player.wait(1s);
    EXPECT_FALSE(player.sees("wmapline"));
    const auto barTask = player.waitFor("renWuTask");
    player.clickAt(barTask->localToGlobal({barTask->width() / 2, barTask->height() / 2}));
    player.wait(1s);
    EXPECT_FALSE(player.sees("lqjl"));
  }

  /// No button of the screen is drawn over the guide's arrow, where it would hide the arrow and its caption.
  static void expectNothingDrawnOverTheArrow() {
    const auto picture = guide()->arrowPicture();
    const rt::Rect arrow = picture->globalBounds();
    bool drawnAfter = false;
    for (const auto& node : search::shownFrom(rt::stage())) {
      drawnAfter = drawnAfter || node == picture;
      if (!drawnAfter || !(node.is<Button>() || node.is<StateImage>())) continue;
      const rt::Rect over = node->globalBounds().intersection(arrow);
      EXPECT_LT(over.width * over.height, 0.05 * arrow.width * arrow.height)
          << node->name() << " at " << over.x << "," << over.y << " is drawn over the guide's arrow";
    }
  }

  bool reported(int flag) const {
    for (const auto& request : server.requests()) {
      if (request.id == kStoryFlagReport && request.body.words() == std::vector<std::int64_t>{0, 0, flag}) return true;
    }
    return false;
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

/// The new captain's first minutes, on the small screen and the large one.
class NewCaptainsFirstMinutes : public StoryJourney, public testing::WithParamInterface<rt::Size> {
 protected:
  static std::string sized(const std::string& name) { return GetParam().width > 1600 ? name + "-large" : name; }
  static rt::Point middle() { return {GetParam().width / 2.0, GetParam().height * 0.46}; }

  /// Back home from the first two stages, with their three crabs felled: in town the guide points at the task button,
  /// and masks the rest.
  void comeHomeFromTheCrabs() {
    server.prepare([](sandbox::Player& visitor) {
      visitor.state<sandbox::Character>().flags.insert({kBeachRollBack, kReefRollBack, kPalmBeachGuide, kReefGuide});
    });
    finishTheCrabTask();
    player.logIn(Scenario::NewAccount, GetParam());
    player.click("startGame");
    player.waitForTown();
    player.waitUntil(
        "the guide's arrow", [] { return guide()->arrowAnchor() == "0300"; }, 60s);
    player.wait(1s);
  }

  /// Where the letters of the name over a fighter show, on the stage.
  static rt::Rect nameOverAFighter(const std::string& name) {
    for (const auto& node : search::shownFrom(rt::stage())) {
      const auto label = node.as<rt::TextBox>();
      if (!label || label->text() != name) continue;
      for (rt::Ref<rt::Node> step = label; step; step = step->parent()) {
        if (!step.is<fight::FighterDisplayer>()) continue;
        const rt::Rect field = label->getBounds(rt::stage());
        const double left = field.x + (field.width - label->textWidth()) / 2;
        return {left, field.y, label->textWidth(), field.height};
      }
    }
    ADD_FAILURE() << "no fighter named " << name;
    return {};
  }

  /// As the captain strikes, the names over the captain and the crab stand at least a letter apart, so that they read
  /// as two names and not as one.
  void expectTheNamesApart() {
    const rt::Rect captain = nameOverAFighter(role()->roleName()), crab = nameOverAFighter("赤钳蟹");
    const double letter = crab.width / 3, gap = std::max(crab.x - captain.right(), captain.x - crab.right());
    EXPECT_GE(gap, letter) << "the captain's name ends at " << captain.right() << ", the crab's begins at " << crab.x;
  }

  /// The captain's ship, drawn behind the fight as large as the screen draws the figures, and clear of the captain's
  /// name: its masts rise into the top 300 pixels, where the fight shows a ship's tip.
  void expectTheShipsOnTheWater() {
    rt::Ref<rt::Node> ship;
    player.waitUntil("the ships", [&] {
      for (const auto& ships : search::shownFrom(rt::stage())) {
        if (!ships.is<fight::BattleShips>()) continue;
        const auto all = ships.cast<rt::Container>();
        if (all->numChildren() > 0 && all->getChildAt(0)->getBounds(rt::stage()).height > 0) ship = all->getChildAt(0);
      }
      return ship != nullptr;
    });
    const double scale = GetParam().height > 1000 ? 2 : 1;
    const auto hull = ship->getBounds(rt::stage());
    EXPECT_GE(hull.height, 180 * scale);
    EXPECT_LT(hull.y, 300);
    const auto name = search::byText(role()->roleName())->getBounds(rt::stage());
    const rt::Point middle{name.x + name.width / 2, name.y + name.height / 2};
    EXPECT_FALSE(hull.contains(middle)) << "the ship lies behind the captain's name";
  }
};

TEST_P(NewCaptainsFirstMinutes, PlaysThePlotGoesBackToTownAndIsGuidedToTheNextStage) {
  heard->listen({MainType::MENU_ALL_HIDE, MainType::MENU_ALL_SHOW});
  player.logIn(Scenario::NewAccount, GetParam());
  player.click("startGame");
  player.waitForTown();
  // The guide points at the chart, which sails to the palm island and opens its stories.
  player.waitUntil("the guide's arrow", [] { return guide()->arrowAnchor() == "1800"; });
  player.click("worldmap");
  player.waitForText("当前任务关卡");
  fightFirstStage();

  // The checkpoint hides the menu and types the first line beside the heads.
  waitForPlot();
  EXPECT_EQ(heard->count(MainType::MENU_ALL_HIDE), 1u);
  const auto line = player.waitFor("infotxt").cast<TextField>();
  player.waitUntil("a line being typed", [&] { return rt::text::indexOf(line->text(), "起锚") >= 0; });
  EXPECT_EQ(rt::text::indexOf(line->text(), "去海滩上找点乐子"), -1);
  // Its letters stand at the screen's scale, half as large again on the large screen, as its windows' are: the
  // speaker's name and the line alike, whose markup sets the small screens' sizes, and which the large screen once
  // drew as they stand, in letters of 14 in a band for 24.
  const double scale = GetParam().height > 1000 ? 1.5 : 1;
  const auto sizeAt = [&](int index) { return line->getTextFormat(index).size.value_or(0); };
  EXPECT_GE(sizeAt(0), 18 * scale) << "the speaker's name";
  EXPECT_GE(sizeAt(line->length() - 1), 14 * scale) << "the line";
  EXPECT_LE(line->textHeight(), line->height()) << "the lines run out of their band";
  player.screenshot(sized("story-typing"));
  player.clickAt(middle());
  EXPECT_GE(rt::text::indexOf(line->text(), "去海滩上找点乐子"), 0);
  player.clickAt(middle());
  player.waitUntil("the next line", [&] { return rt::text::indexOf(line->text(), "前方有雾") >= 0; });
  player.clickAt(middle());
  EXPECT_GE(rt::text::indexOf(line->text(), role()->roleName()), 0);
  playPlot();
  EXPECT_TRUE(reported(kPalmBeachPlot));
  EXPECT_TRUE(role()->hasFlag(kPalmBeachPlot));
  EXPECT_GE(heard->count(MainType::MENU_ALL_SHOW), 1u);

  // The stage is entered; its first clear offers the way back to town.
  waitForStage();
  heard->listen(fight::FightNote::PLAYBACK_END);
  walkToTheMonster();
  expectTheShipsOnTheWater();
  expectTheNamesApart();
  player.screenshot(sized("story-fight"));
  leaveFight();
  player.waitFor("stageclear.box");
  player.wait(2600ms);
  player.click("stageclear.box");
  player.waitForText("已经拿下");
  EXPECT_TRUE(reported(kBeachRollBack));
  player.wait(600ms);  // faded in
  player.screenshot(sized("story-rollback"));
  player.click("returnbtn");

  // In town the guide points at the chart again: the one crab felled leaves the task nothing to claim yet.
  player.waitUntil(
      "the guide's arrow", [] { return guide()->arrowAnchor() == "1800"; }, 60s);
  EXPECT_FALSE(reported(kTaskGuide));
}

TEST_P(NewCaptainsFirstMinutes, IsGuidedToTheClaimOnceTheTaskIsDone) {
  comeHomeFromTheCrabs();
  player.screenshot(sized("story-guide-mask"));
  expectTheArrowByTheTaskButton();
  expectTheTaskButtonAlonePressable();
  EXPECT_EQ(guide()->arrowAnchor(), "0300");

  player.click("taskPanel");
  player.waitUntil("the arrow on the claim", [] { return guide()->arrowAnchor() == "0302"; });
  // The window has picked the task already; the arrow asks for the claim that it points at.
  EXPECT_EQ(guide()->arrowCaption(), "领取奖励");
  EXPECT_FALSE(reported(kTaskGuide));
  player.wait(1s);
  player.screenshot(sized("story-guide-task"));

  // Passing the marked step reports the script; its last step queues two tips, the level that the claim brings queues
  // its own behind them, and the first one's link routes.
  player.click("lqjl");
  player.waitUntil("the guide's flag", [this] { return reported(kTaskGuide); });
  player.waitForText("接受任务");
  player.waitUntil("the level's tip", [] { return guide()->tipQueue().size() == 3; });
  std::vector<int> tips;
  for (const auto& tip : guide()->tipQueue()) tips.push_back(tip->popID);
  EXPECT_THAT(tips, testing::ElementsAre(4, 7, 5));
  if (player.sees("lqjl")) player.click("close");
  player.waitUntilGone("lqjl");
  player.screenshot(sized("story-tips"));
  std::vector<std::string> routes;
  const auto hub = EventHelper::getInstance();
  const auto route = rt::make<rt::Object>();
  hub->on(task::SearchPathEvent::SEARCH_PATH_EVENT,
          {route, [&routes](task::SearchPathEvent& event) { routes.push_back(event.automID); }});
  player.click("graphImg3");
  EXPECT_THAT(routes, testing::ElementsAre("5"));
  EXPECT_FALSE(player.sees("tiptitle"));
}

TEST_P(NewCaptainsFirstMinutes, FindsTheMaskedButtonWhereTheBarHasMovedIt) {
  comeHomeFromTheCrabs();
  const rt::Rect before = player.waitFor("taskPanel")->getBounds(rt::stage());

  // The bar's row re-lays under the arrow, as a feature that opens makes room for its button.
  const auto slot = player.waitFor("taskPanelSp");
  slot->setX(slot->x() - 120);
  player.wait(1s);
  ASSERT_NE(player.find("taskPanel")->getBounds(rt::stage()), before);

  // The arrow stands by the button where it is now, and the cover's hole lies over it there: the button takes the
  // press, and the rest of the screen still takes none.
  expectTheArrowByTheTaskButton();
  expectTheTaskButtonAlonePressable();

  player.click("taskPanel");
  player.waitUntil("the arrow on the claim", [] { return guide()->arrowAnchor() == "0302"; });
}

INSTANTIATE_TEST_SUITE_P(Screens, NewCaptainsFirstMinutes, testing::Values(rt::Size{1250, 650}, rt::Size{1920, 1080}),
                         [](const auto& info) { return std::to_string(rt::toInt(info.param.width)); });

/// Names a case of a build and a screen size, the build's name, then `between`, then the size.
std::string buildThenScreen(const std::tuple<Scenario, rt::Size>& param, std::string_view between) {
  const auto [build, screen] = param;
  const bool touch = build == Scenario::NewAccount || build == Scenario::Veteran;
  return fmt::format("{}{}{}x{}", touch ? "Touch" : "Mouse", between, rt::toInt(screen.width),
                     rt::toInt(screen.height));
}

/// As "Touch1250x650".
std::string buildAndScreenName(const testing::TestParamInfo<std::tuple<Scenario, rt::Size>>& info) {
  return buildThenScreen(info.param, "");
}

/// As "Touch_1250x650".
std::string buildAndScreenNameApart(const testing::TestParamInfo<std::tuple<Scenario, rt::Size>>& info) {
  return buildThenScreen(info.param, "_");
}

/// A new captain's first plot, before the first stage, plays over the chapter's stage list in both builds.
class FirstPlotOverTheStageList : public StoryJourney,
                                  public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {
 protected:
  static rt::Point middle() {
    const rt::Size screen = std::get<1>(GetParam());
    return {screen.width / 2.0, screen.height * 0.46};
  }

  /// Logs in and opens the palm island's stage list at its first stage, whose plot has not played yet.
  void openTheListBeforeTheFirstPlot() {
    const auto [build, screen] = GetParam();
    if (build == Scenario::NewAccount) {
      player.logIn(build, screen);
      player.click("startGame");
      player.waitForTown();
      player.click("worldmap");
      player.waitForText("当前任务关卡");
    } else {
      unflag({kPalmBeachPlot});
      player.logIn(build, screen);
      openIsland();
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, FirstPlotOverTheStageList,
                         testing::Combine(testing::Values(Scenario::NewAccount, Scenario::MouseVeteran),
                                          testing::Values(rt::Size{1250, 650}, rt::Size{800, 480}, rt::Size{1024, 768},
                                                          rt::Size{1920, 1080})),
                         buildAndScreenName);

// The list stays bright and takes the whole width beneath the plot, whose window draws no shade of its own: the first
// plot tells its start on the chapter's picture and with the heads, and puts no figure on the list's parchment.
TEST_P(FirstPlotOverTheStageList, PutsNoFigureOnTheBrightParchment) {
  const Scenario build = std::get<0>(GetParam());
  const rt::Size screen = std::get<1>(GetParam());
  openTheListBeforeTheFirstPlot();
  fightFirstStage();
  waitForPlot();
  const rt::Rect list = search::drawnBoxOf(player.waitFor("fightExt"));
  ASSERT_FALSE(list.isEmpty());
  const auto expectNoFigureOnTheList = [&](const char* when) {
    for (const auto& node : search::shownFrom(plotWin())) {
      if (!node.is<BaseRole>()) continue;
      const rt::Rect box = search::drawnBoxOf(node);
      EXPECT_FALSE(box.intersects(list)) << node->name() << " " << when << " stands on the stage list at " << box.x
                                         << "," << box.y << " " << box.width << "x" << box.height;
    }
  };
  player.waitForText("起锚");
  player.wait(600ms);  // the figures' poses have arrived
  expectNoFigureOnTheList("at the first line");
  player.screenshot(
      fmt::format("story-plot-list-{}{}", build == Scenario::NewAccount ? "touch" : "mouse", rt::toInt(screen.height)));
  player.clickAt(middle());
  player.clickAt(middle());
  player.waitForText("前方有雾");
  player.clickAt(middle());
  player.clickAt(middle());
  player.wait(1200ms);
  expectNoFigureOnTheList("after the helmsman's line");
  playPlot();
  EXPECT_TRUE(role()->hasFlag(kPalmBeachPlot));
}

// The plot's window lies over the list: the letterbox's bars darken what of the list they reach (its title's ribbon),
// nothing of the list, the chart or the main screen is drawn over the heads or the dialogue's line, and the plot's
// props, the chart held up and the markers, leave the cards' titles and names clear.
TEST_P(FirstPlotOverTheStageList, ItsBarsLieOverTheListAndItsPropsLeaveTheCardsClear) {
  const auto [build, screen] = GetParam();
  openTheListBeforeTheFirstPlot();
  player.wait(1200ms);  // the list has faded in
  const rt::Rect list = search::drawnBoxOf(player.waitFor("fightExt"));
  ASSERT_FALSE(list.isEmpty());
  const rt::Rect bars[] = {
      rt::Rect{0, 0, screen.width, screen.height / 5}.intersection(list),
      rt::Rect::fromEdges(0, screen.height * 5 / 6, screen.width, screen.height).intersection(list)};
  const auto brightness = [&](const rt::Rect& region) {
    double sum = 0;
    const auto pixels = player.pixelsIn(region);
    for (const std::uint32_t pixel : pixels) sum += (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
    return pixels.empty() ? 0.0 : sum / pixels.size();
  };
  std::vector<double> before;
  for (const rt::Rect& bar : bars) before.push_back(bar.isEmpty() ? 0 : brightness(bar));
  ASSERT_FALSE(bars[0].isEmpty()) << "the list stands wholly below the top bar";

  fightFirstStage();
  waitForPlot();
  player.waitForText("起锚");
  player.wait(600ms);
  for (std::size_t i = 0; i < std::size(bars); ++i) {
    if (bars[i].isEmpty()) continue;
    EXPECT_LT(brightness(bars[i]), before[i] * 0.6) << "the list is bright under the bar at " << bars[i].x << ","
                                                    << bars[i].y << " " << bars[i].width << "x" << bars[i].height;
  }

  const auto window = plotWin();
  rt::Rect dialogue = window->widget("infotxt")->globalBounds();
  for (const char* head : {"leftpng", "rightpng"}) dialogue = dialogue.united(search::drawnBoxOf(window->widget(head)));
  const search::Nodes shown = search::shownFrom(rt::stage());
  const auto plot = std::ranges::find_if(shown, [&](const auto& node) { return node.get() == window.get(); });
  ASSERT_NE(plot, shown.end());
  for (auto node = plot; node != shown.end(); ++node) {
    if ((*node)->isWithin(*window)) continue;
    const rt::Rect box = search::drawnBoxOf(*node);
    EXPECT_FALSE(box.intersects(dialogue)) << search::pathOf(*node) << " is drawn over the plot at " << box.x << ","
                                           << box.y << " " << box.width << "x" << box.height;
  }

  // The chart's markers (the mouse build's) and the plot's chart stand clear of the letters of the list's cards.
  std::vector<std::pair<std::string, rt::Rect>> letters;
  for (const auto& node : search::shownFrom(player.find("fightExt"))) {
    const auto text = node.as<rt::TextBox>();
    if (!text || text->text().empty()) continue;
    const rt::Rect own = lettersIn(*text);
    const rt::Point from = text->localToGlobal(own.topLeft()), to = text->localToGlobal({own.right(), own.bottom()});
    letters.emplace_back(text->text(), rt::Rect::fromEdges(from.x, from.y, to.x, to.y));
  }
  ASSERT_FALSE(letters.empty());
  // The plot's markers stand where the chart's rows put them: on the picture below the frame's top bar, the captain's
  // over the middle of the first card, where the first stage's row keeps it once the plot has ended.
  rt::Ref<rt::Node> firstButton;
  for (const auto& button : player.findAll("goFight")) {
    if (!firstButton || button->globalBounds().x < firstButton->globalBounds().x) firstButton = button;
  }
  ASSERT_TRUE(firstButton);
  const auto firstCard = firstButton->parent()->parent().as<rt::Container>();
  const rt::Rect firstFace = firstCard->getChildByName("roundFight")->globalBounds();
  bool markersShown = false;
  const auto expectTheMarkersOverTheFirstCard = [&] {
    const auto chart = PlotHelper::getInstance()->worldSenceGoods.parent.lock();
    if (!chart) return;
    const auto helmsman = chart->getChildByName("7");
    markersShown = markersShown || (helmsman && helmsman->visible());
    if (!markersShown) return;  // the chart still shows the markers of the flags before the plot
    const double barBottom = chart->getChildByName("close")->globalBounds().bottom();
    for (const char* name : {"{1}", "7"}) {
      const auto marker = chart->getChildByName(name);
      if (!marker || !marker->visible()) continue;
      const rt::Rect box = marker->globalBounds();
      EXPECT_GE(box.y, barBottom) << "the marker " << name << " at " << box.x << "," << box.y
                                  << " stands on the frame's top bar, which ends at " << barBottom;
      if (std::string_view(name) != "{1}") continue;
      const double offMiddle = box.x + box.width / 2 - (firstFace.x + firstFace.width / 2);
      EXPECT_LE(std::abs(offMiddle), firstFace.width / 10)
          << "the captain's marker at " << box.x << "," << box.y << " stands " << offMiddle
          << " off the middle of the first card, which spans " << firstFace.x << " to " << firstFace.right();
    }
  };
  std::set<std::string> propsSeen;
  for (int line = 0; line < 8 && plotWin()->isPlaying(); ++line) {
    player.clickAt(middle());
    player.wait(700ms);
    if (build == Scenario::MouseVeteran) expectTheMarkersOverTheFirstCard();
    search::Nodes props;
    if (const auto chart = PlotHelper::getInstance()->worldSenceGoods.parent.lock()) {
      for (const auto& child : chart->children()) {
        if (child.as<Sprite>() && child->key().empty()) props.push_back(child);
      }
    }
    if (const auto item = player.find("chart"); item && item->isWithin(*window)) props.push_back(item);
    for (const auto& prop : props) {
      const rt::Rect box = search::drawnBoxOf(prop);
      if (box.isEmpty()) continue;
      // The first sight of the chart, held up over the list.
      if (propsSeen.insert(prop->name()).second && prop->name() == "chart") {
        player.screenshot(fmt::format("story-plot-props-{}{}", build == Scenario::NewAccount ? "touch" : "mouse",
                                      rt::toInt(screen.height)));
      }
      for (const auto& [text, where] : letters) {
        EXPECT_FALSE(box.intersects(where)) << prop->name() << " at " << box.x << "," << box.y << " " << box.width
                                            << "x" << box.height << " lies over \"" << text << "\"";
      }
    }
  }
  EXPECT_TRUE(propsSeen.contains("chart"));
  if (build == Scenario::MouseVeteran) {
    EXPECT_TRUE(propsSeen.contains("7")) << "no helmsman's marker";
    EXPECT_TRUE(markersShown);
  }
  playPlot();
}

/// The smith's guide plays the helmsman's word in the town: the captain and the helmsman stand on the town's ground, in
/// both builds, on the small, the usual and the large screen.
class TownPlotJourney : public StoryJourney, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {
 protected:
  std::string named(std::string_view when) const {
    const auto [build, screen] = GetParam();
    return fmt::format("story-town-plot-{}-{}x{}-{}", build == Scenario::Veteran ? "touch" : "mouse",
                       rt::toInt(screen.width), rt::toInt(screen.height), when);
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, TownPlotJourney,
                         testing::Combine(testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::Values(rt::Size{1250, 650}, rt::Size{800, 480},
                                                          rt::Size{1920, 1080})),
                         buildAndScreenName);

TEST_P(TownPlotJourney, TheCaptainAndTheHelmsmanStandOnTheTownsGround) {
  const auto [build, screen] = GetParam();
  unflag({kSmithGuide, kHelmsmanPlot});
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Voyage>().clears[kSkullCave] = 0;
    visitor.state<sandbox::Tasks>().tasks[kSmithTask].state = sandbox::Tasks::kInProgress;
  });
  player.logIn(build, screen);
  player.waitForTown();
  std::vector<MssionVO> missions(role()->mssionVOlist().begin(), role()->mssionVOlist().end());
  missions.push_back({kSmithTask, sandbox::Tasks::kAvailable, {}});
  role()->mssionVOlist = missions;
  waitForPlot();
  // Whole on the screen, above the dialog's band and clear of the heads, from his call to the end of his walk.
  const rt::Rect onScreen{0, 0, screen.width, screen.height};
  std::set<std::string> faults;
  const auto lookAtTheFigures = [&] {
    const rt::Rect band = search::drawnBoxOf(player.find("talkbg"));
    for (const auto& node : search::shownFrom(plotWin())) {
      if (!node.is<BaseRole>()) continue;
      const rt::Rect box = search::drawnBoxOf(node);
      if (!onScreen.contains(box)) faults.insert("a figure runs off the screen");
      if (box.intersects(band)) faults.insert("a figure stands under the dialog's band");
      for (const char* head : {"leftpng", "rightpng"}) {
        const rt::Rect face = search::drawnBoxOf(player.find(head));
        if (!face.isEmpty() && box.intersects(face)) faults.insert(std::string("a figure stands under ") + head);
      }
    }
  };
  player.waitForText("别急着出海");
  player.wait(300ms);  // the figures' poses have arrived
  player.screenshot(named("word"));
  player.waitUntil(
      "the plot's end",
      [&] {
        if (!plotWin()->isPlaying()) return true;
        lookAtTheFigures();
        return false;
      },
      30s);
  EXPECT_THAT(faults, testing::IsEmpty());
}

/// What the veteran meets in both builds: the mouse build pages the tips and closes its exciting activities instead.
class StoryInBothBuilds : public StoryJourney, public testing::WithParamInterface<Scenario> {
 protected:
  static bool isTouch() { return GetParam() == Scenario::Veteran; }
  void screenshot(const std::string& name) { player.screenshot(name + (isTouch() ? "" : "-mouse")); }

  /// The smith's guide and its plot unflagged, the skull reef's cave never cleared and the smith's task under way.
  void logInBeforeTheSmithsGuide() {
    unflag({kSmithGuide, kHelmsmanPlot});
    server.prepare([](sandbox::Player& visitor) {
      visitor.state<sandbox::Voyage>().clears[kSkullCave] = 0;
      visitor.state<sandbox::Tasks>().tasks[kSmithTask].state = sandbox::Tasks::kInProgress;
    });
    player.logIn(GetParam());
  }

  /// The tracer learns that the smith's task is open again: the guide plays its plot, which goes on by itself.
  void reopenTheSmithsTask() {
    std::vector<MssionVO> missions(role()->mssionVOlist().begin(), role()->mssionVOlist().end());
    missions.push_back({kSmithTask, sandbox::Tasks::kAvailable, {}});
    role()->mssionVOlist = missions;
    waitForPlot();
    player.waitUntil(
        "the plot's end", [] { return !plotWin()->isPlaying(); }, 30s);
  }
};

INSTANTIATE_TEST_SUITE_P(, StoryInBothBuilds, testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                         [](const auto& build) { return build.param == Scenario::Veteran ? "Touch" : "Mouse"; });

TEST_P(StoryInBothBuilds, ALostFightQueuesItsAdviceAndTheSkillTip) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Character>().flags.insert({302, 304, 308});
    visitor.state<sandbox::Voyage>().defeatsToCome = 1;
  });
  player.logIn(GetParam());
  openIsland();
  fightFirstStage();
  waitForStage();
  EXPECT_FALSE(plotWin()->isPlaying());  // seen long ago
  // With flag 302 the full training bar of the stage has its tip; the player closes it.
  expectTheTipsOfALostFirstFight();
  EXPECT_EQ(guide()->pageIndex(), 3);
  player.waitForText("敌人怕乱射");
  player.wait(1s);
  screenshot("story-defeat-tips");
  // The tip's glow rings its close button.
  if (const auto glow = player.find("warRectg")) {
    EXPECT_TRUE(glow->globalBounds().contains(search::middleOf(player.find("closeBtn"))));
  }
  EXPECT_EQ(player.sees("backPage"), !isTouch());
  EXPECT_EQ(player.sees("nextPage"), !isTouch());
  if (isTouch()) return;

  // Past the last tip the pages wrap to the first; back from it, to the last again.
  player.click("nextPage");
  EXPECT_EQ(guide()->pageIndex(), 0);
  EXPECT_EQ(player.textOf("tiptitle"), "胜败乃兵家常事");
  player.click("backPage");
  player.click("backPage");
  EXPECT_EQ(player.textOf("tiptitle"), "历练");
  // The equipment tip's link routes and closes the window.
  player.click("backPage");
  EXPECT_EQ(player.textOf("tiptitle"), "强化装备");
  std::vector<std::string> routes;
  const auto route = rt::make<rt::Object>();
  EventHelper::getInstance()->on(task::SearchPathEvent::SEARCH_PATH_EVENT,
                                 {route, [&routes](task::SearchPathEvent& event) { routes.push_back(event.automID); }});
  player.click("graphImg1");
  EXPECT_THAT(routes, testing::ElementsAre("6"));
  EXPECT_TRUE(guide()->tipQueue().empty());
  // It names the strengthening workshop, and the workshop comes up on strengthening.
  player.waitFor("qiangh");
  player.wait(1s);
  EXPECT_FALSE(player.sees("xilia"));
}

TEST_P(StoryInBothBuilds, ALostFightSkippedShowsItsDefeat) {
  server.prepare([](sandbox::Player& visitor) { visitor.announce("everyWindowOffered"); });
  player.logIn(GetParam(), {800, 480});
  openIsland();
  fightFirstStage();
  waitForStage();
  player.waitForText("历练值已经够");
  player.click("closeBtn");
  heard->listen(fight::FightNote::PLAYBACK_END);
  walkToTheMonster();
  player.click(player.waitFor("jumpFight", 10s));
  player.waitUntil(
      "the fight's end", [&] { return heard->count(fight::FightNote::PLAYBACK_END) > 0; }, 30s);
  player.wait(2500ms);
  EXPECT_TRUE(SceneUtils::gameSceneInstance()->isFightState) << "the stage again";
  ASSERT_TRUE(player.sees("winOrLost")) << "no result shown";
  // The result's picture in its first state, the defeat, with the advice that only a lost fight gives.
  const auto outcome = player.find("winOrLost").cast<StateImage>();
  ASSERT_TRUE(outcome);
  ASSERT_GE(outcome->states().size(), 2U);
  EXPECT_EQ(outcome->texture(), outcome->states()[0]) << "the result shows a victory";
  EXPECT_NE(outcome->texture(), outcome->states()[1]) << "the result shows a victory";
  EXPECT_TRUE(player.sees("textip")) << "a defeat without its advice";
}

TEST_P(StoryInBothBuilds, TheEveryWindowOptionLosesTheNextStageFightAndItsAdviceFollows) {
  server.prepare([](sandbox::Player& visitor) { visitor.announce("everyWindowOffered"); });
  player.logIn(GetParam());
  openIsland();
  fightFirstStage();
  waitForStage();
  expectTheTipsOfALostFirstFight();
}

TEST_P(StoryInBothBuilds, OnTheLargeScreenTheAdviceOfALostFightLeavesTheMonstersNamesAndTheTracersPointerClear) {
  const rt::Rect tip = adviceOfALostFight(GetParam(), {1920, 1080});
  EXPECT_GT(expectTheFiguresClearOf(tip, false), 0);
  // The guide points at the tracer's first line from its left, with its arrow of 84 pixels.
  for (const auto& line : search::byKey("max.taskone")) EXPECT_LE(tip.right(), line->globalBounds().x - 84 - 5);
  screenshot("story-defeat-tips-large");
}

// On the wide screens of middle height the next monster stands where the middle of a low tip would be.
class NextMonsterAfterALostFight : public StoryJourney, public testing::WithParamInterface<rt::Size> {};

INSTANTIATE_TEST_SUITE_P(Wide, NextMonsterAfterALostFight, testing::Values(rt::Size{1136, 640}, rt::Size{1250, 650}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_P(NextMonsterAfterALostFight, TheAdviceLeavesTheMonsterAndTheTracersPointerClear) {
  const rt::Rect tip = adviceOfALostFight(Scenario::MouseVeteran, GetParam());
  EXPECT_GT(expectTheFiguresClearOf(tip, true), 1);
  // The guide's pointer at the tracer's lines stands left of them, its arrow 140 pixels wide with its caption.
  for (const auto& lines : search::byKey("max.taskone")) {
    const rt::Rect shown = lines->globalBounds();
    EXPECT_FALSE(tip.intersects({shown.x - 140 - 5, shown.y - 20, shown.width + 145, shown.height + 20}));
  }
  // So does the guide's arrow beside the task button, with its caption, which comes in the town with the tip still
  // open; and so does the stage's go arrow.
  const rt::Rect task = role()->displayList->get("0300").as<rt::Node>()->globalBounds();
  EXPECT_FALSE(tip.intersects({task.x - 150, task.y, task.width + 150, task.height}));
  EXPECT_FALSE(tip.intersects(SceneUtils::gameSceneInstance()->go->globalBounds()));
  EXPECT_TRUE(rt::Rect(0, 0, GetParam().width, GetParam().height).contains(tip));
  // What it shows lies on its paper, which its frame rims by 20 pixels at the sides and the foot and by 34 at the top.
  const rt::Rect paper{tip.x + 20, tip.y + 34, tip.width - 40, tip.height - 34 - 20};
  std::vector<std::string> keys = {"tip", "tiptitle", "tipdes"};
  for (int n = 0; n < 8; ++n) {
    if (player.sees(fmt::format("graphImg{}", n))) keys.push_back(fmt::format("graphImg{}", n));
  }
  for (const std::string& key : keys) {
    const rt::Rect shown = player.find(key)->globalBounds();
    EXPECT_TRUE(paper.contains(shown)) << key << " at " << shown.x << "," << shown.y << " to " << shown.right() << ","
                                       << shown.bottom();
  }
  // Its page arrows stand on the frame's sides, below the ribbon of its title on the frame's top, within its width.
  for (const std::string key : {"backPage", "nextPage"}) {
    const rt::Rect shown = player.find(key)->globalBounds();
    EXPECT_TRUE(shown.x >= tip.x && shown.right() <= tip.right() && shown.y >= paper.y &&
                shown.bottom() <= paper.bottom())
        << key << " at " << shown.x << "," << shown.y << " to " << shown.right() << "," << shown.bottom();
  }
  player.screenshot(fmt::format("story-defeat-tips-{}x{}-mouse", GetParam().width, GetParam().height));
}

// On the touch builds' wide screens the advice stands right of the middle, beside the captain whom the town's camera
// holds there at home; in the stage it leaves the monsters and the go arrow at the screen's right edge clear.
TEST_P(NextMonsterAfterALostFight, OnTheTouchBuildsTheAdviceLeavesTheMonstersAndTheGoArrowClear) {
  const rt::Rect tip = adviceOfALostFight(Scenario::Veteran, GetParam());
  EXPECT_GT(expectTheFiguresClearOf(tip, true), 1);
  const rt::Rect go = SceneUtils::gameSceneInstance()->go->globalBounds(), both = tip.intersection(go);
  EXPECT_FALSE(both.width >= 1 && both.height >= 1) << "the tip at " << tip.x << "," << tip.y << " " << tip.width << "x"
                                                    << tip.height << " meets the go arrow at " << go.x << "," << go.y;
  EXPECT_TRUE(rt::Rect(0, 0, GetParam().width, GetParam().height).contains(tip));
  player.screenshot(fmt::format("story-defeat-tips-{}x{}-touch", GetParam().width, GetParam().height));
}

// After a lost fight on the chart's stage the captain stands before the stage's next monster: in both builds at every
// size it stands whole in sight, clear of the guide's tip, of the main bar and of the mouse chat's input row.
class NextMonsterAfterALostFightInSight : public StoryJourney,
                                          public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {};

INSTANTIATE_TEST_SUITE_P(, NextMonsterAfterALostFightInSight,
                         testing::Combine(testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::ValuesIn(RectangleUtil::kDesignSizes)),
                         buildAndScreenNameApart);

TEST_P(NextMonsterAfterALostFightInSight, TheMonsterStandsClearOfTheTipTheBarAndTheChat) {
  const auto [build, screen] = GetParam();
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Character>().flags.insert({302, 304, 308});
    visitor.state<sandbox::Voyage>().defeatsToCome = 1;
  });
  player.logIn(build, screen);
  goTo(player, build == Scenario::Veteran, Place::Stage);
  if (player.sees("closeBtn")) player.click("closeBtn");
  heard->listen(fight::FightNote::PLAYBACK_END);
  walkToTheMonster();
  leaveFight();
  player.waitForText("敌人怕乱射");
  player.wait(1s);
  std::vector<std::pair<std::string, rt::Rect>> over;
  const auto tip = player.find("poptipbg");
  ASSERT_TRUE(tip) << "no tip";
  over.emplace_back("the tip", tip->globalBounds());
  if (const auto row = player.find("input.inputBack")) {
    for (const auto& piece : row->parent().cast<rt::Container>()->children()) {
      if (piece->visible() && !piece->globalBounds().isEmpty()) over.emplace_back(piece->name(), piece->globalBounds());
    }
  }
  // The main bar's buttons that show, of either build's bar, found by the bag's, which both always show.
  for (const auto& bag : player.findAll("mybagSp")) {
    for (const auto& button : bag->parent().cast<rt::Container>()->children()) {
      if (!button->visible() || !button->name().ends_with("Sp")) continue;
      over.emplace_back(button->name(), button->globalBounds());
    }
  }
  EXPECT_TRUE(std::ranges::any_of(over, [](const auto& piece) { return piece.first == "mybagSp"; })) << "no bar";
  // Wherever about its group's place it wanders.
  expectInSightBeside(over, Wander::kAcrossIt);
  player.screenshot(fmt::format("next-monster-{}-{}x{}", build == Scenario::Veteran ? "touch" : "mouse", screen.width,
                                screen.height));
}

// The stages of the first chapter stand their first monsters at 440 or at 590 and draw six figures of different
// heights: after a fight lost to the first, which leaves the captain before it, in both builds at every size, the tip
// of its advice leaves the monster, its name and the captain clear. A fight lost to a second monster, further on, sends
// the captain back to the stage's start, where none stands in sight.
class FirstChapterMonsterInSight : public StoryJourney,
                                   public testing::WithParamInterface<std::tuple<Scenario, rt::Size, int>> {
 protected:
  static constexpr std::array<std::string_view, 7> kStages = {"初登浅滩", "礁石滩",   "墨染潮池",  "椰林伏击",
                                                              "沉船残骸", "蓝蟹巢穴", "独眼的悬赏"};

  /// Loses the next fight of the stage and waits for the advice that follows.
  void loseToTheNextMonster(CaptainsRoad& road) {
    server.player().state<sandbox::Voyage>().defeatsToCome = 1;
    road.beatTheNextMonster();
    player.waitFor("poptipbg");
    player.wait(1s);
  }

  void expectTheTipClear() {
    const auto tip = player.find("poptipbg");
    ASSERT_TRUE(tip) << "no tip";
    expectInSightBeside({{"the tip", tip->globalBounds()}});
  }

  /// Logs the veteran in and enters the chapter's stage of that place in the list, until its monsters show.
  void enterTheStage(CaptainsRoad& road) {
    const auto [build, screen, stage] = GetParam();
    server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().flags.insert({302, 304, 308}); });
    player.logIn(build, screen);
    road.openStageList();
    player.wait(1500ms);  // until the list stands still
    const std::string title(kStages[static_cast<std::size_t>(stage)]);
    for (int pages = 0; pages < 3 && !player.seesText(title) && player.sees("allRound.leftarrow"); ++pages) {
      player.click("allRound.leftarrow");
      player.wait(1s);
    }
    road.enterStage(title);
    waitForStage();
    if (player.sees("closeBtn")) player.click("closeBtn");
  }

 public:
  /// The name of a case: its build, its screen and its stage.
  static std::string caseName(const testing::TestParamInfo<ParamType>& info) {
    const rt::Size size = std::get<1>(info.param);
    return fmt::format("{}_{}x{}_Stage{}", std::get<0>(info.param) == Scenario::Veteran ? "Touch" : "Mouse", size.width,
                       size.height, std::get<2>(info.param) + 1);
  }
};

INSTANTIATE_TEST_SUITE_P(, FirstChapterMonsterInSight,
                         testing::Combine(testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::ValuesIn(RectangleUtil::kDesignSizes), testing::Range(0, 7)),
                         FirstChapterMonsterInSight::caseName);

TEST_P(FirstChapterMonsterInSight, TheAdviceOfALostFightLeavesEachMonsterClear) {
  const auto [build, screen, stage] = GetParam();
  CaptainsRoad road{player};
  enterTheStage(road);
  loseToTheNextMonster(road);
  expectTheTipClear();
  const std::string shot =
      fmt::format("first-chapter-monster-{}-{}x{}-{}", build == Scenario::Veteran ? "touch" : "mouse", screen.width,
                  screen.height, stage + 1);
  player.screenshot(shot);
}

// The camera keeps the captain in the screen's middle, so a monster stands as far below his feet on the screen as he
// stands above it on the beach. On the first three stages, in both builds at every size, each monster with its name
// stays clear of the chat box and of the main bar as the captain comes in, walks the beach up above it as far as the
// sand takes him, and walks on to it.
class FirstBeachMonstersClearOfTheChat : public FirstChapterMonsterInSight {
 protected:
  /// How far above a monster the player presses the sand, or as near to that as the sand takes a press.
  static constexpr double kUpTheBeach = 150;

  /// The chat box's pieces and the main bar's buttons that show, each with its name: the box's history, and its row of
  /// tabs and input.
  static std::vector<std::pair<std::string, rt::Rect>> piecesOfTheFoot() {
    std::vector<std::pair<std::string, rt::Rect>> pieces;
    const auto add = [&](const rt::Ref<rt::Node>& piece) {
      if (!piece->globalBounds().isEmpty()) pieces.emplace_back(piece->name(), piece->globalBounds());
    };
    const auto chat = rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>();
    for (const auto& node : chatBoxShown() ? search::shownFrom(chat->chatWin()) : search::Nodes{}) {
      if (node->name() == "diashy") add(node);
      if (node->name() == "inputBack") {
        for (const auto& piece : node->parent().cast<rt::Container>()->children()) {
          if (piece->visible()) add(piece);
        }
      }
    }
    for (const auto& bag : search::shownFrom(rt::stage())) {
      if (bag->name() != "mybagSp") continue;
      for (const auto& button : bag->parent().cast<rt::Container>()->children()) {
        if (button->visible() && button->name().ends_with("Sp")) add(button);
      }
    }
    return pieces;
  }

  /// The first monster in sight that lies under a piece of the foot, told; else empty.
  static std::string monsterUnderTheFoot() {
    for (const auto& [sight, figure] : sightsOfTheScene()) {
      if (sight != "a monster") continue;
      for (const auto& [what, box] : piecesOfTheFoot()) {
        const rt::Rect both = figure.intersection(box);
        if (both.width < 1 || both.height < 1) continue;
        return fmt::format("{} at {},{} to {},{} under {} at {},{} to {},{}", sight, figure.x, figure.y, figure.right(),
                           figure.bottom(), what, box.x, box.y, box.right(), box.bottom());
      }
    }
    return {};
  }

  /// Looks at the stage, unless a fight has come in, and keeps the first monster found under the foot.
  void look(std::string_view when) {
    if (!seen.empty() || SceneUtils::gameSceneInstance()->isFightState) return;
    if (const std::string under = monsterUnderTheFoot(); !under.empty()) seen = std::string(when) + ": " + under;
  }

  /// Presses the sand above the next monster, as high up as it takes a press up to `kUpTheBeach`, and looks at the
  /// stage until the captain stands there or the monster has come at him. Says whether it has.
  bool walkUpAboveTheMonster() {
    const auto groups = SceneUtils::sceneRole()->getAllMonster();
    const auto monster = *std::ranges::min_element(groups, {}, [](const auto& group) { return group->x(); });
    const auto ground = SceneUtils::gameScene()->sceneMove();
    const auto scene = SceneUtils::gameScene();
    const auto pressable = [&](double y) {
      const rt::Point at = SceneUtils::sceneRole()->localToGlobal({monster->x(), y});
      return ground->hittest(monster->x(), y, SceneUtils::sceneRole()) && at.y >= 0 &&
             rt::stage()->pointerTargetAt(at)->isWithin(*scene);
    };
    double y = monster->y() - kUpTheBeach;
    while (y < monster->y() - 20 && !pressable(y)) y += 5;
    EXPECT_TRUE(pressable(y)) << "no sand above the monster takes a press";
    player.clickAt(SceneUtils::sceneRole()->localToGlobal({monster->x(), y}));
    const auto where = [] { return rt::Point{SceneUtils::currentPlayer()->x(), SceneUtils::currentPlayer()->y()}; };
    rt::Point last = where();
    int still = 0;
    player.waitUntil("the captain to stand or fight", [&] {
      look("up the beach above it");
      if (player.sees("leftFighting")) return true;
      still = where() == last ? still + 1 : 0;
      last = where();
      return still > 20;
    });
    return player.sees("leftFighting");
  }

  /// The first monster seen under the foot, with when.
  std::string seen;
};

INSTANTIATE_TEST_SUITE_P(, FirstBeachMonstersClearOfTheChat,
                         testing::Combine(testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::ValuesIn(RectangleUtil::kDesignSizes), testing::Range(0, 3)),
                         FirstChapterMonsterInSight::caseName);

TEST_P(FirstBeachMonstersClearOfTheChat, AsTheCaptainWalksUpTheBeachAndOnToThem) {
  const auto [build, screen, stage] = GetParam();
  CaptainsRoad road{player};
  enterTheStage(road);
  road.onTheWay = [this] { look("on the way"); };
  const std::string shot = fmt::format("first-beach-{}-{}x{}-{}", build == Scenario::Veteran ? "touch" : "mouse",
                                       screen.width, screen.height, stage + 1);
  for (int group = 0; group < 3 && CaptainsRoad::monsterAhead(); ++group) {
    look("as he comes");
    if (group == 0) player.screenshot(shot + "-enter");
    // The second group stands out of sight until the captain walks on.
    const bool fights = group == 0 && walkUpAboveTheMonster();
    if (group == 0) player.screenshot(shot);
    if (fights) {
      road.watchTheFight();
    } else {
      road.beatTheNextMonster();
    }
    player.waitUntil("the next monster or the box",
                     [this] { return CaptainsRoad::monsterAhead() || player.sees("stageclear.box"); });
    // Below 600 high the stage keeps the box folded to its button between its fights, and the button shows again.
    if (screen.height < 600 && CaptainsRoad::monsterAhead()) {
      EXPECT_TRUE(player.sees(build == Scenario::Veteran ? "minchat.maxchat" : "input.maxbtn")) << "after a fight";
    }
  }
  EXPECT_EQ(seen, "");
  EXPECT_TRUE(player.sees("stageclear.box"));
}

TEST_P(StoryInBothBuilds, OnTheLargeScreenTheRollBackPromptAndTheWelcomeAreLaidOutLarge) {
  constexpr int kAdviceRollBack = 3, kWelcomeRollBack = 2;
  unflag({461, 462});
  player.logIn(GetParam(), {1920, 1080});
  const auto panel = rt::facade().retrieveMediator<script::ScriptMediator>()->panel();
  // A window as large as the settings on this screen, in the middle of it, with its text and its button larger too.
  const auto expectLaidOutLarge = [this](const char* frameKey, double width, const char* textKey, int size) {
    const rt::Rect frame = player.find(frameKey)->globalBounds();
    EXPECT_GE(frame.width, width) << frameKey;
    EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(frame)) << frameKey;
    EXPECT_NEAR(frame.x + frame.width / 2, 960, 2) << frameKey;
    EXPECT_GE(player.find(textKey).cast<TextField>()->defaultTextFormat().size.value_or(0), size) << textKey;
    const rt::Rect button = player.find("returnbtn")->globalBounds();
    EXPECT_GE(button.width, 190) << frameKey;
    EXPECT_TRUE(frame.contains(button)) << frameKey;
  };

  // The prompt of a lost fight's advice.
  player.waitUntil("the prompt's layout", [&] { return panel->returnWin->isInit(); });
  ASSERT_TRUE(panel->returnWin->checkTemp1(kAdviceRollBack));
  player.waitForText("打不过的时候");
  player.wait(600ms);  // faded in
  screenshot("story-rollback-large");
  expectLaidOutLarge("bg", 760, "textContent", 28);
  player.click("returnbtn");
  EXPECT_FALSE(player.sees("textContent"));

  // The welcome, once its start button has slid in.
  ASSERT_TRUE(panel->returnWin->checkTemp1(kWelcomeRollBack));
  player.waitFor("welcomePanle");
  player.wait(2500ms);
  screenshot("story-welcome-large");
  expectLaidOutLarge("welcomePanle", 960, "welcomeText", 32);
  player.click("returnbtn");
  player.waitUntilGone("welcomePanle");
}

TEST_P(StoryInBothBuilds, AboveTheFirstLevelTheFirstPlotWaitsForTheActivitiesToClose) {
  unflag({kPalmBeachPlot});
  heard->listen({MainType::MENU_ALL_HIDE});
  player.keepActivities = true;
  player.logIn(GetParam());
  player.waitFor("leftLabel");
  bool entered = false;
  const auto owner = rt::make<rt::Object>();
  ASSERT_TRUE(PlotHelper::getInstance()->startScript(kPalmBeachPlot, {owner, [&entered] { entered = true; }}));
  player.wait(3s);
  EXPECT_FALSE(plotWin()->isPlaying());
  EXPECT_EQ(heard->count(MainType::MENU_ALL_HIDE), 0u);
  player.closeActivities();
  waitForPlot();
  playPlot();
  EXPECT_TRUE(entered);
  EXPECT_TRUE(reported(kPalmBeachPlot));
}

TEST_P(StoryInBothBuilds, AGuideScriptPlaysItsPlotThenPointsTheWorldMapAtItsStage) {
  logInBeforeTheSmithsGuide();
  openIsland(kStorySkullReef);
  EXPECT_FALSE(plotWin()->isPlaying());
  reopenTheSmithsTask();
  EXPECT_TRUE(reported(kHelmsmanPlot));

  // Then the world map opens on the island's stories and points at the stage that was never cleared.
  player.waitForText("当前任务关卡");
  EXPECT_EQ(role()->mapID(), kStorySkullReef);
  // The touch builds' wide-screen offsets put it below the cards at this size; the mouse build shows it on them.
  player.wait(1s);
  if (!isTouch()) screenshot("story-stage-arrow");
  // The script stays on this step, so its marked step is not reported yet.
  EXPECT_FALSE(reported(kSmithGuide));
}

TEST_P(StoryInBothBuilds, AGuideScriptFromTheTownSailsToItsStageAndShowsThatIslandsStories) {
  logInBeforeTheSmithsGuide();
  reopenTheSmithsTask();

  // The ship sails from the town; the island's stories, not the town's empty chapter, take the cards.
  player.waitForText("当前任务关卡");
  EXPECT_EQ(role()->mapID(), kStorySkullReef);
  player.waitUntil("the island's stories", [this] { return player.seesText("话】"); });
}

// The fold columns open from the main menu's buttons, so the press that opens one clears the guide's tips like any
// other press on the menu; folding the column again is no press on the menu and brings none of them back.
TEST_P(StoryInBothBuilds, OpeningAFoldColumnClearsTheGuidesTipAndFoldingItBringsNothingBack) {
  server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().flags.insert(304); });
  player.logIn(GetParam(), rt::Size{960, 640});  // the mouse build folds its event buttons on this screen too
  rt::sendNotification("scene_line_up");
  player.waitForText("更换技能");
  ASSERT_TRUE(player.sees("tiptitle"));

  player.click("huoDongLei");
  player.waitFor("twoButtonView");
  EXPECT_FALSE(player.sees("tiptitle"));
  EXPECT_TRUE(guide()->tipQueue().empty());

  player.clickAt(rt::Point{470, 150});  // the sky, clear of the menu and of the column
  player.waitUntil("the column folds", [this] { return !player.sees("twoButtonView"); });
  player.wait(1s);
  EXPECT_FALSE(player.sees("tiptitle"));
  EXPECT_TRUE(guide()->tipQueue().empty());
}

TEST_P(StoryInBothBuilds, TheMenusNotesQueueAndClearTipsAndAFirstClearWithoutAPromptOpensTheWorldMap) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Character>().flags.insert(304);
    visitor.state<sandbox::Character>().flags.erase(kBeachRollBack);
  });
  player.logIn(GetParam());
  // A lit skill point asks for the skill tip and turns to it; any click on the menu's buttons clears the tips.
  rt::sendNotification("scene_line_up");
  player.waitForText("更换技能");
  EXPECT_EQ(guide()->pageIndex(), static_cast<int>(guide()->tipQueue().size()) - 1);
  rt::sendNotification("hideAllMenuTips");
  EXPECT_TRUE(guide()->tipQueue().empty());
  EXPECT_FALSE(player.sees("tiptitle"));

  // The tide pools' first clear, whose prompt the veteran has seen: the world map opens on its island's stories.
  rt::sendNotification(worldmap::WorldmapNote::CURRENT_STAGE_TG, rt::ValueList{kTidePools, kStoryPalmIsland, 1});
  player.waitFor("allRound.leftarrow");
  player.waitForText("【第9话】");  // the veteran's list opens at its last page
  EXPECT_FALSE(player.sees("returnbtn"));

  // The beach's has one, not yet seen: the prompt shows instead, reports its flag once and takes the player home.
  rt::sendNotification(worldmap::WorldmapNote::CURRENT_STAGE_TG, rt::ValueList{kPalmBeach, kStoryPalmIsland, 1});
  player.waitForText("已经拿下");
  EXPECT_TRUE(reported(kBeachRollBack));
  EXPECT_TRUE(role()->hasFlag(kBeachRollBack));
  player.wait(600ms);
  if (!isTouch()) screenshot("story-rollback");  // the touch build's is the new captain's
  player.click("returnbtn");
  player.waitUntilGone("allRound.leftarrow");
  EXPECT_FALSE(player.sees("returnbtn"));
}

// Below 600 high the chat's small view lies over the captain's legs where a stage starts him: there it folds to its
// button for the whole stage, its walks between the fights too, and comes back in the town. A higher screen keeps it.
TEST_F(StoryJourney, TheChatsSmallViewFoldsAwayForAStageOfTheSmallScreens) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    const bool folds = screen.height < 600;
    player.logIn(Scenario::Veteran, screen);
    player.waitForTown();
    player.waitFor("minchat.input.minBack");
    openIsland();
    fightFirstStage();
    waitForStage();
    EXPECT_EQ(player.sees("minchat.input.minBack"), !folds) << "as the stage starts";
    EXPECT_TRUE(player.sees("minchat.maxchat"));
    if (!folds) continue;
    CaptainsRoad road{player};
    road.beatTheNextMonster();
    EXPECT_FALSE(player.sees("minchat.input.minBack")) << "on the stage after its fight";
    player.waitFor("stageclear.box");
    road.openTheBox();
    player.waitUntil(
        "the town", [] { return CaptainsRoad::inTown(); }, 60s);
    player.waitFor("minchat.input.minBack");
  }
}

// Below 600 high a stage's first monsters come at the captain over the mouse chat's input row and tabs: there the box
// folds to its button for the whole stage, its walks between the fights too. The button stands clear of the go arrow
// and the bar, a press on it opens the box to speak, a fight takes the button to its fight place and gives it back,
// and the town shows the box as before. A higher screen keeps the box open on the stage.
class MouseChatOnAStage : public StoryJourney, public testing::WithParamInterface<rt::Size> {};

INSTANTIATE_TEST_SUITE_P(, MouseChatOnAStage,
                         testing::Values(rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_P(MouseChatOnAStage, BelowSixHundredHighItFoldsToItsButtonForTheWholeStage) {
  const auto box = [] {
    return rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>()->chatWin();
  };
  const rt::Size screen = GetParam();
  player.logIn(Scenario::MouseVeteran, screen);
  player.waitForTown();
  player.waitFor("input.inputBack");
  const bool openInTown = box()->maximised();
  openIsland();
  fightFirstStage();
  waitForStage();
  const bool folds = screen.height < 600;
  EXPECT_EQ(player.sees("input.inputBack"), !folds) << "as the stage starts";
  EXPECT_EQ(box()->maximised(), !folds);
  if (!folds) return;
  EXPECT_FALSE(player.sees("input.comprehensive"));
  const auto button = player.waitFor("input.maxbtn");
  const rt::Rect at = button->globalBounds();
  EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(at));
  const rt::Rect go = SceneUtils::gameSceneInstance()->go->globalBounds();
  EXPECT_FALSE(at.intersects(go)) << "the button at " << at.x << "," << at.y << " to " << at.right() << ","
                                  << at.bottom() << " on the go arrow at " << go.x << "," << go.y << " to "
                                  << go.right() << "," << go.bottom();
  for (const auto& other : player.waitFor("mybagSp")->parent().cast<rt::Container>()->children()) {
    EXPECT_FALSE(other->visible() && other->name().ends_with("Sp") && at.intersects(other->globalBounds()))
        << other->name();
  }
  EXPECT_TRUE(rt::stage()->pointerTargetAt(at.center())->isWithin(*button)) << "under another piece";

  player.click(button);
  EXPECT_TRUE(box()->maximised());
  player.click("input.textInput");
  rt::stage()->textInput("出海");
  player.pressKey(rt::key::Enter);
  player.waitForRequest(10022);
  player.click("input.minbtn");
  EXPECT_FALSE(box()->maximised());
  EXPECT_EQ(button->globalBounds(), at) << "folded again";

  heard->listen(fight::FightNote::PLAYBACK_END);
  walkToTheMonster();
  player.waitFor("leftFighting");
  EXPECT_LT(button->globalBounds().y, screen.height / 4) << "in the fight, beside the enemy's power";
  leaveFight();
  EXPECT_FALSE(box()->maximised());
  EXPECT_TRUE(player.sees("input.maxbtn")) << "on the stage after its fight";
  EXPECT_EQ(button->globalBounds(), at) << "on the stage after its fight";
  player.waitFor("stageclear.box");
  CaptainsRoad road{player};
  road.openTheBox();
  player.waitUntil(
      "the town", [] { return CaptainsRoad::inTown(); }, 60s);
  player.waitFor("input.inputBack");
  EXPECT_EQ(box()->maximised(), openInTown) << "back in the town";
}

TEST_F(StoryJourney, APlotWhoseFileIsMissingStillEntersTheStage) {
  unflag({kPalmBeachPlot});
  server.failFile("xml/script/401.xml.dat");
  expectFault("xml/script/401.xml");
  player.logIn();
  openIsland();
  fightFirstStage();
  waitForStage();
  EXPECT_FALSE(plotWin()->isPlaying());
  EXPECT_FALSE(reported(kPalmBeachPlot));
  EXPECT_FALSE(role()->hasFlag(kPalmBeachPlot));
}

TEST_F(StoryJourney, TheMouseBuildsGuideCoverTakesThePressesOfTheWholeLargeScreen) {
  unflag({kPalmBeachPlot, kTaskGuide, 431});
  finishTheCrabTask();
  player.logIn(Scenario::MouseVeteran, {1920, 1080});
  player.waitUntil(
      "the guide's arrow", [] { return guide()->arrowAnchor() == "0300"; }, 60s);
  player.wait(1s);
  player.screenshot("story-guide-mask-mouse-large");
  expectTheArrowByTheTaskButton();
  expectTheTaskButtonAlonePressable();
  player.click("taskPanel");
  player.waitUntil("the arrow on the claim", [] { return guide()->arrowAnchor() == "0302"; });
}

TEST_F(StoryJourney, TheMouseBuildMovesMarkersOnTheChapterAndGuidesToTheTasks) {
  unflag({kPalmBeachPlot, kTaskGuide, 431});
  finishTheCrabTask();
  player.logIn(Scenario::MouseVeteran);
  player.waitUntil(
      "the guide's arrow", [] { return guide()->arrowAnchor() == "0300"; }, 60s);
  player.wait(1s);
  expectNothingDrawnOverTheArrow();
  player.screenshot("story-task-guide-mouse");
  player.click("taskPanel");
  player.waitUntil("the arrow on the claim", [] { return guide()->arrowAnchor() == "0302"; });
  player.click("lqjl");
  player.waitUntil("the guide's flag", [this] { return reported(kTaskGuide); });
  player.waitForText("接受任务");
  player.screenshot("story-tips-mouse");

  // The next script greets the veteran: its start button takes the arrow, with a glowing frame.
  player.waitForText("开始冒险");
  player.waitUntil("the arrow on the start", [] { return guide()->arrowAnchor() == "2402"; });
  player.wait(3s);  // the claim's rewards have floated away
  player.screenshot("story-welcome-mouse");
  player.click("welcomePanle");  // beside the button: nothing
  player.click("returnbtn");
  player.waitUntilGone("welcomePanle");
  EXPECT_TRUE(reported(431));
  if (player.sees("tiptitle")) player.click("closeBtn");

  // Its last step points at the tracer's lines, framed in a pulsing glow, until a line is followed.
  player.waitUntil("the arrow on the tracer", [] { return guide()->arrowAnchor() == "0401"; });
  player.wait(1s);
  player.screenshot("story-tracer-guide-mouse");
  const auto line = player.waitFor(std::to_string(kLogBookTask)).cast<TextField>();
  const auto done = line->getCharBoundaries(rt::text::indexOf(line->text(), "已完成"));
  ASSERT_TRUE(done);
  player.clickAt(line->localToGlobal({done->x + done->width / 2, done->y + done->height / 2}));
  player.waitUntil("the arrow to go", [] { return guide()->arrowAnchor().empty(); });
  player.waitFor("lqjl");
  player.click("close");

  openIsland();
  fightFirstStage();
  waitForPlot();
  player.wait(1s);
  player.screenshot("story-typing-mouse");
  playPlot();
  const auto& goods = PlotHelper::getInstance()->worldSenceGoods;
  ASSERT_TRUE(goods.parent.lock());
  EXPECT_TRUE(goods.parent.lock()->getChildByName("{1}"));  // moved, and left where it went
  EXPECT_FALSE(goods.parent.lock()->getChildByName("7"));   // hidden again
  ASSERT_TRUE(goods.bgComp.lock());
  EXPECT_EQ(goods.bgComp.lock()->numChildren(), 1);
  EXPECT_EQ(goods.bgComp.lock()->getChildAt(0)->name(), "bg");
  waitForStage();
  EXPECT_TRUE(reported(kPalmBeachPlot));
}

// The advice's two lines, and a tip's link below its text, end a little above the foot of the tip's paper.
class TipOnItsPaper : public StoryJourney, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {};

INSTANTIATE_TEST_SUITE_P(Screens, TipOnItsPaper,
                         testing::Values(std::tuple{Scenario::Veteran, rt::Size{800, 480}},
                                         std::tuple{Scenario::Veteran, rt::Size{960, 640}},
                                         std::tuple{Scenario::Veteran, rt::Size{1920, 1080}},
                                         std::tuple{Scenario::MouseVeteran, rt::Size{1024, 768}}),
                         buildAndScreenName);

TEST_P(TipOnItsPaper, ItsFrameEndsJustBelowItsTextOrItsLink) {
  const auto& [build, screen] = GetParam();
  adviceOfALostFight(build, screen);
  // The frame rims its paper by 20 at the sides and the foot and by 44 at the top, twice that on the large screen;
  // the frame ends under what its well holds, so it is measured for each tip.
  const double k = screen.width > 1600 ? 2 : 1;
  const auto paperNow = [&] {
    const rt::Rect tip = player.find("poptipbg")->globalBounds();
    // A low tip, as on a stage of the touch builds' small screen, reads on its dark well, which fills its paper.
    if (tip.height < 100 * k) return player.find("poptipWell")->globalBounds();
    return rt::Rect{tip.x + 20 * k, tip.y + 44 * k, tip.width - 40 * k, tip.height - 64 * k};
  };
  rt::Rect paper = paperNow();
  const auto textFoot = [this] {
    const auto text = player.find("tipdes").as<TextField>();
    const rt::Rect shown = text->globalBounds();
    return shown.y + text->textHeight() * shown.height / text->height();
  };
  // The skill's advice has no link: little of the paper stays bare below its lines and its icon, or the page arrows
  // where they stand at its foot.
  ASSERT_EQ(player.textOf("tiptitle"), "切换【乱射】");
  double lowest = std::max(textFoot(), player.find("tip")->globalBounds().bottom());
  if (player.sees("backPage")) lowest = std::max(lowest, player.find("backPage")->globalBounds().bottom());
  EXPECT_LE(lowest, paper.bottom());
  EXPECT_LE(paper.bottom() - lowest, 40 * k) << "bare paper from " << lowest << " to " << paper.bottom();
  // The task tip's link stands below its two lines, on the paper.
  guide()->showTip2(4);
  guide()->choosepPopTipIndex();
  ASSERT_EQ(player.textOf("tiptitle"), "接受任务");
  paper = paperNow();
  const rt::Rect link = player.find("graphImg3")->globalBounds();
  EXPECT_TRUE(paper.contains(link)) << "the link at " << link.x << "," << link.y << " to " << link.right() << ","
                                    << link.bottom();
  EXPECT_LE(textFoot(), link.y);
  player.screenshot(fmt::format("story-tip-paper-{}x{}-{}", screen.width, screen.height,
                                build == Scenario::Veteran ? "touch" : "mouse"));
}

}  // namespace
}  // namespace kesra::test

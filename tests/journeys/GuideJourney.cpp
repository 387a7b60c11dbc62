#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CaptainsRoad.h"
#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MssionVO.h"
#include "data/model/story/MyMap.h"
#include "engine/text/TextField.h"
#include "modules/script/view/NewWelcome.h"
#include "modules/script/view/ScriptMediator.h"
#include "modules/script/view/ScriptPanel.h"
#include "modules/script/view/ScriptUIWin.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/list/ListPanelItem.h"
#include "ui/overlay/MaskHelper.h"
#include "ui/story/GuidePress.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/RectangleUtil.h"
#include "world/effect/GO.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

constexpr int kLevelTip = 5;
/// The story task of the palm grove, the fourth stage.
constexpr int kGroveTask = 1004;

/// The flag of the guide's script that points at the first clear's box.
constexpr int kFirstBoxGuide = 505;
/// The tip that tells of the daily guide, which opens at the fifth level.
constexpr int kDailyGuideTip = 9;
/// The tip that tells of the skills, which open at the fourth level.
constexpr int kSkillsTip = 10;

rt::Ref<script::ScriptUIWin> guide() { return rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide; }

bool tipQueued(int tip) {
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  return std::ranges::any_of(guide->tipQueue(), [tip](const auto& queued) { return queued->popID == tip; });
}

/// From the first screen after the creation, the guide points at what a new captain does next, on every screen of
/// both builds, and its arrows hide nothing that they do not point at.
class GuideJourney : public Journey, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {
 protected:
  GuideJourney() { road.expectsArrowsOnTheScreen = true; }

  static bool isTouch() { return std::get<0>(GetParam()) == Scenario::NewAccount; }
  static rt::Size screen() { return std::get<1>(GetParam()); }

  /// Presses the task button where it shows through the guide's arrow, as it does at every size.
  void pressTheTasksThroughTheArrow() {
    const auto picture = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide->arrowPicture();
    const auto training = role()->displayList->get("0200").as<rt::Node>();
    const rt::Rect drawn = picture->globalBounds();
    constexpr int kSteps = 20;
    for (const auto& tasks : player.findAll("renWuTask")) {
      for (int step = 0; step <= kSteps; ++step) {
        const rt::Point at{drawn.x + drawn.width * step / kSteps, drawn.y + drawn.height / 2};
        const auto under = neighbourUnder(*picture->parent()->parent(), at, training);
        if (!under || !(under == tasks || under->isWithin(*tasks) || tasks->isWithin(*under))) continue;
        player.clickAt(at);
        player.waitFor("lqjl", 5s);
        EXPECT_FALSE(role()->displayList->containsKey("0203")) << "the press on the tasks opened the training";
        player.click("close");
        player.waitUntilGone("lqjl");
        // The arrow hides while the tasks lie over its button, and comes back once they have closed.
        player.waitUntil("the training's pointer again", [] { return CaptainsRoad::guidedAnchor() == "0200"; });
        return;
      }
    }
    ADD_FAILURE() << "no task button shows through the training's arrow";
  }

  void screenshot(std::string_view name) {
    player.screenshot(
        fmt::format("guide-{}-{}x{}-{}", isTouch() ? "touch" : "mouse", screen().width, screen().height, name));
  }

  /// Logs in and starts the game, in the town.
  void enterTheTown() {
    player.logIn(std::get<0>(GetParam()), screen());
    if (!isTouch()) player.hover("startMC");
    player.click("startGame");
    player.waitForTown();
  }

  /// Presses what the guide points at, which must be that.
  void follow(std::string_view expected) { EXPECT_EQ(road.pressWhatTheGuidePointsAt(), expected); }

  /// Where the server holds that task.
  int taskState(int task) { return server.player().state<sandbox::Tasks>().tasks[task].state; }

  CaptainsRoad road{player};
};

/// Names a case of a build and a screen size, as "Touch_800x480".
std::string guideCaseName(const testing::TestParamInfo<std::tuple<Scenario, rt::Size>>& info) {
  const auto& [build, screen] = info.param;
  const bool touch = build == Scenario::NewAccount || build == Scenario::Veteran;
  return fmt::format("{}_{}x{}", touch ? "Touch" : "Mouse", screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Each, GuideJourney,
                         testing::Combine(testing::Values(Scenario::NewAccount, Scenario::MouseNewAccount),
                                          testing::ValuesIn(RectangleUtil::kDesignSizes)),
                         guideCaseName);

TEST_P(GuideJourney, AFirstBoxPressedAtOnceOpensAndLeavesTheGuideNothingToPointAt) {
  enterTheTown();
  player.waitUntil("the guide's pointer", CaptainsRoad::guides);
  follow("1800");
  player.waitUntil("the stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
  follow("story");
  road.playToTheBox();
  // The player presses the box as it comes in, before the guide points at it.
  const auto box = player.find("stageclear.box");
  player.clickAt(search::middleOf(box));
  player.waitUntil(
      "the box's rewards", [this] { return player.seesText("沙银 X"); }, 1s);
  // The moment of the box's pointer passes while its rewards fly out.
  player.wait(2500ms);
  EXPECT_NE(CaptainsRoad::guidedAnchor(), "2101") << "the guide points beside the opened box";
  EXPECT_FALSE(role()->displayList->containsKey("2101")) << "the opened box became the guide's anchor";
  player.waitUntil(
      "the way on", [this] { return player.sees("returnbtn") || player.sees("gb"); }, 30s);
  EXPECT_FALSE(role()->displayList->containsKey("2101")) << "the clear's box stays an anchor after the clear";
}

TEST_P(GuideJourney, LeadsTheNewCaptainFromTheFirstScreenToTheSixthStage) {
  enterTheTown();
  // The guide hears of each level before this does.
  const auto watch = rt::make<rt::Object>();
  std::vector<int> levelsGreeted;
  role()->level.bind({watch, [&levelsGreeted](const int& level) {
                        if (level > 1 && tipQueued(kLevelTip)) levelsGreeted.push_back(level);
                      }});
  player.waitUntil("the guide's pointer", CaptainsRoad::guides);
  screenshot("1-town");
  // The chart, which sails to the palm island and opens its stories at the stage of the first task; the first
  // pointer says so.
  EXPECT_EQ(guide()->arrowCaption(), "点这里出海");
  follow("1800");
  player.waitUntil("the stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
  screenshot("1-chart");
  follow("story");
  // The first clear's box waits to be pressed, and the guide says so; the press on it takes the step.
  road.playToTheBox();
  player.waitUntil("the box's pointer", [] { return CaptainsRoad::guidedAnchor() == "2101"; });
  EXPECT_EQ(guide()->arrowCaption(), "点开宝箱");
  screenshot("1-box");
  road.openTheBox();
  EXPECT_TRUE(role()->hasFlag(kFirstBoxGuide)) << "the press on the box left its pointer for the next clear";
  EXPECT_FALSE(role()->displayList->containsKey("2101")) << "the clear's box stays an anchor after the clear";

  // At home the chart and the second stage, since one crab of three leaves the task nothing to claim yet.
  follow("1800");
  follow("story");
  player.waitUntil("the second stage", [] { return CaptainsRoad::monsterAhead(); });
  // Between its crabs the guide has no step: the stage's go arrow points on, as after every fight that leaves one.
  road.beatTheNextMonster();
  player.waitUntil("the next crab", [] { return CaptainsRoad::monsterAhead(); });
  const auto go = SceneUtils::gameSceneInstance()->go;
  player.waitUntil("the go arrow", [&] { return go->isOnStage() && !search::shownFrom(go).empty(); });
  road.playTheStage();
  if (!CaptainsRoad::inTown()) player.click("gb");
  player.waitUntil("the town", CaptainsRoad::inTown);
  // The second level came on the way, and the guide greeted it with the tip of its rewards.
  EXPECT_EQ(role()->level(), 2);
  EXPECT_EQ(levelsGreeted, std::vector<int>{2});

  // Its crabs make three: the task button and the claim, which takes, then the tips.
  follow("0300");
  follow("0302");
  player.waitUntil("the crab task's reward", [] { return role()->level() == 3; });
  EXPECT_EQ(levelsGreeted, (std::vector<int>{2, 3}));
  // The partner whom the claim brings joins in a show that darkens the screen and writes her name across it; the
  // tips wait for its end, rather than open beneath that name.
  player.waitUntil("the partner's show", [] { return PlotHelper::getInstance()->guideHeldByShow; });
  bool tipUnderTheShow = false;
  player.waitUntil("the show's end", [&] {
    const bool plays = PlotHelper::getInstance()->guideHeldByShow;
    tipUnderTheShow = tipUnderTheShow || (plays && player.sees("tiptitle"));
    return !plays;
  });
  EXPECT_FALSE(tipUnderTheShow) << "a tip opened beneath the show of the partner who joins";
  // The claim's tips show, and their glow rings their close.
  player.waitFor("tiptitle");
  const rt::Point ring = search::middleOf(player.find("warRectg")), close = search::middleOf(player.find("closeBtn"));
  EXPECT_LE(std::hypot(ring.x - close.x, ring.y - close.y), 4) << "the glow stands off the tip's close";
  if (player.sees("lqjl")) player.click("close");
  player.waitUntilGone("lqjl");
  if (player.sees("tiptitle")) player.click("closeBtn");
  screenshot("2-after-tasks");

  // The second stage opened the workshop, where the guide points at the first piece and at the strengthening, which
  // takes. The chart's pointer that comes next waits while the workshop lies over the chart's button, and comes once
  // it has closed.
  follow("0700");
  player.waitUntil("the piece's pointer", [] { return CaptainsRoad::guidedAnchor() == "0701"; });
  player.wait(1s);
  screenshot("3-workshop-piece");
  follow("0701");
  player.waitUntil("the strengthening's pointer", [] { return CaptainsRoad::guidedAnchor() == "0703"; });
  screenshot("3-workshop-strengthen");
  follow("0703");
  player.waitForText("强化成功了");
  // Then at the workshop's close, not at a button under the workshop.
  player.waitUntil("the close's pointer", [] { return CaptainsRoad::guidedAnchor() == "0708"; });
  player.wait(1s);
  screenshot("3-workshop");
  follow("0708");
  player.waitUntilGone("qiangh.blueNormalBtn");

  // The third stage, whose clearance sends the captain home to the training that it opens.
  follow("1800");
  follow("story");
  road.playTheStage();
  ASSERT_TRUE(CaptainsRoad::inTown()) << "the third stage's clearance left the captain on the chart, with no pointer";
  // Its squids make two: the guide points at the squids' task, which waits for its reward, before it leads on.
  follow("0300");
  follow("0302");
  player.waitUntil("the squids' reward",
                   [this] { return taskState(sandbox::Tasks::kSquidTask) == sandbox::Tasks::kClaimed; });
  // The training's arrow stands over the bar's buttons before the training's, which show through it: a press on the
  // task button there opens the tasks, as the player who sees it means, and the arrow stays.
  player.waitUntil("the training's pointer", [] { return CaptainsRoad::guidedAnchor() == "0200"; });
  pressTheTasksThroughTheArrow();
  follow("0200");
  // Inside, at the first point to light, which the press lights.
  player.waitUntil("the first point's pointer", [] { return CaptainsRoad::guidedAnchor() == "0201"; });
  // The player reads what the task's claim gave, which floats over the window a while.
  player.wait(3s);
  screenshot("3-training");
  // The arrow stands as large in the window as beside the bars, where the large screen scales the window up.
  const auto caption = search::byText("点亮它").as<TextField>();
  ASSERT_TRUE(caption);
  const double letters = caption->defaultTextFormat().size.value_or(0) *
                         (caption->localToGlobal({1, 0}).x - caption->localToGlobal({0, 0}).x);
  EXPECT_NEAR(letters, screen().width == 1920 ? 24 : 12, 0.5) << "the caption's letters inside the training";
  const auto picture = guide()->arrowPicture();
  const double drawn = picture->localToGlobal({1, 0}).x - picture->localToGlobal({0, 0}).x;
  EXPECT_NEAR(std::abs(drawn), 1, 0.01) << "the arrow's picture scaled in the training";
  const double points = role()->practice();
  follow("0201");
  player.waitUntil("the first point lit", [&] { return role()->practice() < points; });
  // Then at the training's close, and the chart's pointer only once the window is gone.
  player.waitUntil("the training's close's pointer", [] { return CaptainsRoad::guidedAnchor() == "0203"; });
  EXPECT_EQ(guide()->arrowCaption(), "点这里关闭");
  screenshot("3-training-close");
  follow("0203");

  // Then the fourth stage.
  follow("1800");
  player.waitUntil("the fourth stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
  player.wait(1s);
  screenshot("4-chart");
  follow("story");
  player.waitUntil("the fourth stage", [] { return CaptainsRoad::monsterAhead(); });
  road.playTheStage();

  // Its clearance brings the fourth level, whose tip waits for the clear's end, and sends the captain home, where the
  // chart leads to the newest stage: the fifth, whose card the chart's arrow stands on.
  ASSERT_TRUE(CaptainsRoad::inTown());
  EXPECT_EQ(role()->level(), 4);
  EXPECT_EQ(levelsGreeted, (std::vector<int>{2, 3, 4}));
  // The town takes presses once it has come in.
  player.waitUntil("the town's presses", [] { return rt::stage()->mouseChildren(); });
  // A tip tells of the skills that the fourth level opened, whose button the guide cannot point at.
  player.waitUntil("the skills' tip", [] { return tipQueued(kSkillsTip); });
  player.wait(1s);
  EXPECT_TRUE(player.seesText("技能开启了，伙伴们能学新技能了。"));
  screenshot("4-skills");
  // The grove's task, done there, is claimed first.
  follow("0300");
  follow("0302");
  player.waitUntil("the grove's reward", [this] { return taskState(kGroveTask) == sandbox::Tasks::kClaimed; });
  player.wait(1s);
  screenshot("5-home");
  follow("1800");
  player.waitUntil("the fifth stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
  const auto fifth = search::byText("【第5话】");
  ASSERT_TRUE(fifth);
  EXPECT_TRUE(fifth->isWithin(*CaptainsRoad::guidedStage())) << "the newest stage's link points at another stage";
  screenshot("5-chart");
  // Entered so, and not by the chart's button, the stage shows no pointer back to the chart while its monsters are
  // left.
  follow("story");
  player.waitUntil("the fifth stage", [] { return CaptainsRoad::monsterAhead(); });
  road.beatTheNextMonster();
  player.waitUntil("the next monster", [] { return CaptainsRoad::monsterAhead(); });
  player.wait(1s);
  EXPECT_NE(CaptainsRoad::guidedAnchor(), "1800") << "the guide points at the chart from a stage not won yet";
  while (CaptainsRoad::monsterAhead()) {
    road.beatTheNextMonster();
    player.waitUntil("the next monster or the box",
                     [this] { return CaptainsRoad::monsterAhead() || player.sees("stageclear.box"); });
  }
  road.openTheBox();

  // And home again, where a tip tells of the daily guide that the fifth level opened, as the player comes in.
  player.waitUntil("the daily guide's tip", [] { return tipQueued(kDailyGuideTip); });
  player.wait(1s);
  EXPECT_TRUE(player.seesText("航海指南开启了，每天的事都写在里面。"));
  screenshot("6-daily-guide");
  // The arrow at the task button, which comes after every stage, locks nothing: the bar's other buttons answer while
  // it shows, as the tip that it comes with invites, and it stands at the task button again once they have closed.
  player.waitUntil("the task button's pointer", [] { return CaptainsRoad::guidedAnchor() == "0300"; });
  goTo(player, isTouch(), Place::Bag);
  leave(player, Place::Bag);
  player.waitUntil("the task button's pointer again", [] { return CaptainsRoad::guidedAnchor() == "0300"; });
  // Past the claim of the wreck's task, the guide points at the formation that the level opened, then the chart
  // leads on to the sixth stage.
  follow("0300");
  follow("0302");
  player.waitUntil("the wreck's reward", [this] { return taskState(kGroveTask + 1) == sandbox::Tasks::kClaimed; });
  ASSERT_EQ(role()->level(), 5);
  player.waitUntil("the formation's pointer", [] { return CaptainsRoad::guidedAnchor() == "0500"; });
  screenshot("6-formation");
  follow("0500");
  // Inside, where the crew stands as it may, at the formation's close, and the chart's pointer only once it has gone.
  player.waitUntil("the formation's close's pointer", [] { return CaptainsRoad::guidedAnchor() == "0504"; });
  EXPECT_EQ(guide()->arrowCaption(), "点这里关闭");
  player.wait(1s);
  screenshot("6-formation-close");
  follow("0504");
  player.waitUntil("the chart's pointer", [] { return CaptainsRoad::guidedAnchor() == "1800"; });
  follow("1800");
  player.waitUntil("the sixth stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
  EXPECT_TRUE(search::byText("【第6话】")->isWithin(*CaptainsRoad::guidedStage()));
  follow("story");
  player.waitUntil("the sixth stage", [] { return CaptainsRoad::monsterAhead(); });
}

/// A captain who won the ink pools, the grove and the wreck without claiming the squids' task is led to that claim
/// first, where the guide led on to the later stages with the task left waiting; the grove's task that the claim
/// brings is done with the grove cleared, (2/2), where it read (0/2) for a stage already won, and the guide points at
/// its claim in turn.
TEST_P(GuideJourney, PointsAtAStoryTaskLeftUnclaimedAndCountsItsNextOneDone) {
  constexpr int kGuideScripts[] = {430, 431, 432, 433, 434, 435, 436, 437, 438, 439, 440};
  constexpr int kCleared[] = {200101, 200102, 200103, 200104, 200105};
  constexpr int kFirstPlot = 401, kClearPrompts[] = {460, 463, 469, 464, 465};
  server.prepare([&](sandbox::Player& captain) {
    auto& flags = captain.state<sandbox::Character>().flags;
    flags.insert(kFirstPlot);
    flags.insert(std::begin(kGuideScripts), std::end(kGuideScripts));
    flags.insert(std::begin(kClearPrompts), std::end(kClearPrompts));
    auto& clears = captain.state<sandbox::Voyage>().clears;
    for (const int stage : kCleared) clears[stage] = 1;
    clears[200106] = 0;
    auto& tasks = captain.state<sandbox::Tasks>().tasks;
    tasks[sandbox::Tasks::kCrabTask].state = sandbox::Tasks::kClaimed;
    tasks[sandbox::Tasks::kSquidTask] = {.state = sandbox::Tasks::kClaimable, .reached = 2};
  });
  enterTheTown();
  player.waitUntil("the guide's pointer", CaptainsRoad::guides);
  follow("0300");
  follow("0302");
  player.waitUntil("the squids' reward",
                   [this] { return taskState(sandbox::Tasks::kSquidTask) == sandbox::Tasks::kClaimed; });
  EXPECT_EQ(taskState(kGroveTask), sandbox::Tasks::kClaimable);
  follow("0300");
  player.waitForText("(2/2)");
  EXPECT_FALSE(player.seesText("(0/2)"));
  player.wait(1s);
  screenshot("grove-done");
  follow("0302");
  player.waitUntil("the grove's reward", [this] { return taskState(kGroveTask) == sandbox::Tasks::kClaimed; });
}

/// A captain of the eighth level past the palm island's guide: its first plot seen, its scripts and the clears' prompts
/// given marked, its stages cleared up to `lastCleared`, that of the task under way not, and the tasks before it
/// claimed.
void putPastTheIslandsGuide(sandbox::Player& captain, int firstPlot, std::span<const int> prompts, int lastCleared,
                            int stageUnderWay, int taskUnderWay) {
  auto& character = captain.state<sandbox::Character>();
  character.level = 8;
  character.flags.insert(firstPlot);
  for (const sandbox::Row& script : captain.sheet("ScriptSystem_ScriptTemp").rows()) {
    if (script.number("Script_ID") <= 450) character.flags.insert(script.number("Script_ID"));
  }
  character.flags.insert(prompts.begin(), prompts.end());
  auto& clears = captain.state<sandbox::Voyage>().clears;
  for (int stage = 200101; stage <= lastCleared; ++stage) clears[stage] = 1;
  clears[stageUnderWay] = 0;
  auto& tasks = captain.state<sandbox::Tasks>().tasks;
  for (int task = sandbox::Tasks::kCrabTask; task < taskUnderWay; ++task)
    tasks[task] = {sandbox::Tasks::kClaimed, 0, 0};
  tasks[taskUnderWay] = {sandbox::Tasks::kInProgress, 0, 0};
}

/// Past the island's first stages too, a story task that its stage's first clear has done is pointed at once the clear
/// has sent the captain home, its task button and then its claim: the bounty of the one-eyed captain, whose clear asked
/// him nowhere and whose claim nothing pointed at, so that a new captain home from it was not led on.
TEST_P(GuideJourney, PointsAtTheClaimOfALaterStoryTaskWhenItsStageSendsTheCaptainHome) {
  constexpr int kBountyTask = 1009, kBountyStage = 200109, kBountyPrompt = 470;
  constexpr int kFirstPlot = 401, kClearPrompts[] = {460, 463, 469, 464, 465, 466, 467, 468};
  // The island's guide is behind him: its scripts are marked, and so are the clears' prompts before the bounty's.
  server.prepare([&](sandbox::Player& captain) {
    putPastTheIslandsGuide(captain, kFirstPlot, kClearPrompts, kBountyStage - 1, kBountyStage, kBountyTask);
  });
  enterTheTown();
  player.closeActivities();
  road.clearStage("【第9话】");
  EXPECT_TRUE(role()->hasFlag(kBountyPrompt));
  EXPECT_EQ(taskState(kBountyTask), sandbox::Tasks::kClaimable);
  player.waitUntil("the guide's pointer", CaptainsRoad::guides);
  follow("0300");
  player.wait(1s);
  screenshot("bounty-claim");
  // On the side tasks' tab the claim is off for the smith's task that is not done: the arrow goes while the tab shows,
  // and comes back to the claim with the story's tab.
  player.click("zhixian");
  player.waitUntil("the side task", [this] { return player.seesText("铁匠的委托"); });
  player.waitUntil("the arrow to go", [] { return CaptainsRoad::guidedAnchor().empty(); });
  player.wait(500ms);
  EXPECT_EQ(CaptainsRoad::guidedAnchor(), "") << "the guide points at the claim of a task that is not done";
  screenshot("bounty-side-tab");
  player.click("zhuxian");
  player.waitUntil("the claim's pointer again", [] { return CaptainsRoad::guidedAnchor() == "0302"; });
  follow("0302");
  player.waitUntil("the bounty's reward", [this] { return taskState(kBountyTask) == sandbox::Tasks::kClaimed; });
  EXPECT_EQ(taskState(kBountyTask + 1), sandbox::Tasks::kInProgress);
  EXPECT_TRUE(server.player().state<sandbox::Character>().flags.contains(kBountyPrompt));
}

/// Home from the palm island's last stage with its bounty claimed, the chart's button leads on to the skull reef and
/// its first stage, and home from that one past its claim to the next; the reef's stories opened by the chart's button
/// point at the stage of the task under way too, as the task's link does.
TEST_P(GuideJourney, LeadsOnFromThePalmIslandsLastStageToTheNextIslandsStages) {
  static constexpr int kBoneBayTask = 1010, kBountyStage = 200109, kBoneBayStage = 200201, kSkullReef = 2002;
  constexpr int kPastGuides[] = {484, 505, 506, 507, 508};
  constexpr int kFirstPlot = 401, kClearPrompts[] = {460, 463, 469, 464, 465, 466, 467, 468, 470};
  // The island's guide is behind him, its bounty's claim and the tips and pointers of his levels too.
  server.prepare([&](sandbox::Player& captain) {
    putPastTheIslandsGuide(captain, kFirstPlot, kClearPrompts, kBountyStage, kBoneBayStage, kBoneBayTask);
    captain.state<sandbox::Character>().flags.insert(std::begin(kPastGuides), std::end(kPastGuides));
  });
  enterTheTown();
  player.closeActivities();
  player.waitUntil("the guide's pointer", CaptainsRoad::guides);
  const auto expectThePointerAt = [this](std::string_view stage) {
    player.waitUntil("the stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
    const auto card = search::byText(stage);
    ASSERT_TRUE(card) << stage << " is not on the list";
    EXPECT_TRUE(card->isWithin(*CaptainsRoad::guidedStage())) << "the pointer stands on another stage than " << stage;
    EXPECT_EQ(role()->mapID(), kSkullReef) << "the chart leads to another island";
  };
  follow("1800");
  expectThePointerAt("【第1话】");
  player.wait(1s);
  screenshot("reef-first");
  follow("story");
  player.waitUntil("the bone bay", [] { return CaptainsRoad::monsterAhead(); });
  road.playTheStage();
  if (!CaptainsRoad::inTown()) player.click("gb");
  player.waitUntil("the town", CaptainsRoad::inTown);
  follow("0300");
  follow("0302");
  player.waitUntil("the bone bay's reward", [this] { return taskState(kBoneBayTask) == sandbox::Tasks::kClaimed; });
  follow("1800");
  expectThePointerAt("【第2话】");
  player.wait(1s);
  screenshot("reef-second");

  // Home again, and out by the chart's button to the reef's entrance, which the guide points at, and its stories.
  player.click("gb");
  player.waitUntil("the town", CaptainsRoad::inTown);
  const auto chart = player.waitFor("worldmap");
  player.clickAtUntil([&] { return search::middleOf(chart); }, "the chart", [&] { return player.sees("wmapline"); });
  const auto island = [&] {
    return player.waitFor("wmapline").cast<rt::Container>()->getChildByName(std::to_string(kSkullReef));
  };
  player.waitUntil("the skull reef", [&] { return island() && island()->visible(); });
  player.click(island());
  player.waitFor("storyMode.enter");
  player.waitUntil("the entrance's pointer", [] { return CaptainsRoad::guidedAnchor() == "1901"; });
  player.wait(1s);
  screenshot("reef-entrance");
  follow("1901");
  expectThePointerAt("【第2话】");
  player.wait(1s);
  screenshot("reef-by-the-chart");
}

/// The mouse build's chart puts the captain's marker over the card of the stage to sail to next, as each clearance's
/// flag comes, on each island, wherever the chart's list lays that card at this size: before the list is full, once
/// it is, and once the newest stage has pushed the first ones out of view.
class ChartMarkerJourney : public Journey, public testing::WithParamInterface<rt::Size> {
 protected:
  /// Once the list has glided to it, the captain's marker stands over the card of the stage of that title.
  void expectTheMarkerOverTheStage(std::string_view title, std::string_view shot) {
    player.waitForText(std::string(title));
    player.wait(2s);  // the list glides to its newest stage
    rt::Ref<rt::Node> cell = search::byText(title);
    while (cell && !cell.is<ListPanelItem>()) cell = cell->parent();
    ASSERT_TRUE(cell);
    rt::Ref<rt::Node> button;
    for (const auto& fight : player.findAll("goFight")) {
      if (fight->isWithin(*cell)) button = fight;
    }
    ASSERT_TRUE(button);
    ASSERT_TRUE(PlotHelper::getInstance()->worldSenceGoods.parent.lock()->getChildByName("{1}")) << "no marker";
    CaptainsRoad::expectTheMarkersOnTheChart(cell, button);
    player.screenshot(fmt::format("chart-marker-{}x{}-{}", GetParam().width, GetParam().height, shot));
  }
};

INSTANTIATE_TEST_SUITE_P(Each, ChartMarkerJourney, testing::ValuesIn(RectangleUtil::kDesignSizes),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_P(ChartMarkerJourney, OnEachIslandTheCaptainsMarkerStandsOverTheNextStagesCard) {
  // The stages of the palm island and of the skull reef, in the order that the story plays them, and the flag that
  // each one's first clearance sets.
  constexpr int kFirstPlot = 401, kPalmIsland = 2001, kSkullReef = 2002;
  constexpr std::pair<int, int> kClearances[] = {{200101, 460}, {200102, 463}, {200103, 469}, {200104, 464},
                                                 {200105, 465}, {200106, 466}, {200107, 467}, {200108, 468},
                                                 {200109, 470}, {200201, 471}, {200202, 472}, {200203, 473}};
  struct Case {
    int cleared;
    std::string_view next;
    int island;
  };
  // Before the palm island's list is full, once it is, once its newest stage has pushed the first ones out of view;
  // then on the reef, whose own cards the marker leaves the palm island's last one for.
  constexpr Case kCases[] = {{2, "【第3话】", kPalmIsland},
                             {6, "【第7话】", kPalmIsland},
                             {8, "【第9话】", kPalmIsland},
                             {10, "暗礁迷阵", kSkullReef},
                             {11, "颅岩洞口", kSkullReef}};
  bool first = true;
  for (const Case& each : kCases) {
    SCOPED_TRACE(fmt::format("{} stages cleared", each.cleared));
    if (!std::exchange(first, false)) restart();
    server.prepare([&](sandbox::Player& captain) {
      auto& voyage = captain.state<sandbox::Voyage>();
      auto& flags = captain.state<sandbox::Character>().flags;
      flags.insert(kFirstPlot);
      for (int stage = 0; stage < each.cleared; ++stage) {
        voyage.clears[kClearances[stage].first] = 1;
        flags.insert(kClearances[stage].second);
      }
      voyage.clears[kClearances[each.cleared].first] = 0;
    });
    player.logIn(Scenario::MouseNewAccount, GetParam());
    player.hover("startMC");
    player.click("startGame");
    player.waitForTown();
    // The chart sails to the island of the newest stage and opens its stories.
    player.click("worldmap");
    player.waitUntil("the stories", [&] { return player.sees("goFight") || player.sees("storyMode.enter"); });
    if (!player.sees("goFight")) player.click("storyMode.enter");
    expectTheMarkerOverTheStage(each.next, std::to_string(each.cleared));
    EXPECT_EQ(role()->mapID(), each.island);
  }
}

/// The mouse build's veteran, whose voyage has taken him to the volcano's second stage and no further, finds the
/// marker over that stage's card, not over the crater's that he has not reached.
TEST_P(ChartMarkerJourney, TheVeteransMarkerStandsOverTheStageHeSailsToNext) {
  player.logIn(Scenario::MouseVeteran, GetParam());
  player.click("worldmap");
  player.click(player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2004"));
  player.click("storyMode.enter");
  expectTheMarkerOverTheStage("熔岩栈道", "veteran");
}

/// While the squids' task is under way, the chart leads to their stage however the captain opens it: here by its own
/// button, with no guide's arrow on it, and by the island's and its entrance's own presses.
class ChartPointerJourney : public Journey, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {
 protected:
  void claimTheCrabsAndOpenTheChartByItsButton();
  void walkToTheChartByTheTaskButton();
  /// Once the list has glided to it, the chart's pointer stands on the card of the stage of that title, whose fight
  /// button takes the press on its middle; gives that button.
  rt::Ref<rt::Node> expectThePointerOnTheStage(std::string_view title, std::string_view picture);
};

/// The same where the pictures, the files and the replies come when they come.
class ChartPointerOnTheWallClock : public ChartPointerJourney {
 protected:
  ChartPointerOnTheWallClock() { runOnWallClock(); }
};

INSTANTIATE_TEST_SUITE_P(Each, ChartPointerJourney,
                         testing::Combine(testing::Values(Scenario::NewAccount, Scenario::MouseNewAccount),
                                          testing::Values(rt::Size{1250, 650}, rt::Size{800, 480})),
                         guideCaseName);
INSTANTIATE_TEST_SUITE_P(Each, ChartPointerOnTheWallClock,
                         testing::Combine(testing::Values(Scenario::NewAccount, Scenario::MouseNewAccount),
                                          testing::Values(rt::Size{1250, 650})),
                         guideCaseName);

TEST_P(ChartPointerJourney, TheSquidsStageShowsItsPointerOnAChartOpenedByItsButton) {
  claimTheCrabsAndOpenTheChartByItsButton();
}

TEST_P(ChartPointerOnTheWallClock, TheSquidsStageShowsItsPointerOnAChartOpenedByItsButton) {
  claimTheCrabsAndOpenTheChartByItsButton();
}

TEST_P(ChartPointerJourney, TheTaskButtonsWalkPointsAtTheStageThatLeadsToTheCrabsStage) {
  walkToTheChartByTheTaskButton();
}

TEST_P(ChartPointerOnTheWallClock, TheTaskButtonsWalkPointsAtTheStageThatLeadsToTheCrabsStage) {
  walkToTheChartByTheTaskButton();
}

// A new captain's first task is the crabs' of the second stage, which the first stage's clear opens: the walk that the
// tracer's task button starts ends on the chart's stories with the pointer on the first.
void ChartPointerJourney::walkToTheChartByTheTaskButton() {
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  if (build != Scenario::NewAccount) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  player.waitUntil("the guide's pointer", CaptainsRoad::guides);
  player.click(player.waitFor("taskTracer.nextTaskButton"));
  player.waitUntil(
      "the stories' pointer", [] { return bool(CaptainsRoad::guidedStage()); }, std::chrono::seconds(60));
  expectThePointerOnTheStage("初登浅滩", "walk");
}

rt::Ref<rt::Node> ChartPointerJourney::expectThePointerOnTheStage(std::string_view title, std::string_view picture) {
  const auto [build, screen] = GetParam();
  player.wait(2s);  // the list glides to the stage
  player.screenshot(fmt::format("chart-pointer-{}-{}x{}{}{}", build == Scenario::NewAccount ? "touch" : "mouse",
                                screen.width, screen.height, picture.empty() ? "" : "-", picture));
  const auto stage = CaptainsRoad::guidedStage();
  if (!stage) {
    ADD_FAILURE() << "the pointer went as the list settled";
    return nullptr;
  }
  const auto card = search::byText(title);
  EXPECT_TRUE(card && card->isWithin(*stage)) << "the pointer stands on another stage's card than " << title;
  rt::Ref<rt::Node> fight;
  for (const auto& button : player.findAll("goFight")) {
    if (button->isWithin(*stage)) fight = button;
  }
  EXPECT_TRUE(fight) << "no fight button on the stage that the chart points at";
  if (fight) {
    // The arrow may lie over the button's middle, and hands a press there on to it.
    const auto reached = rt::stage()->pointerTargetAt(search::middleOf(fight));
    EXPECT_TRUE(reached->isWithin(*fight) || reached == PlotHelper::getInstance()->guideArrow())
        << "a press on the fight button goes to " << search::pathOf(reached);
  }
  return fight;
}

void ChartPointerJourney::claimTheCrabsAndOpenTheChartByItsButton() {
  static constexpr int kIslandGuide = 444, kFirstStage = 200101, kSquidStage = 200103;
  server.prepare([](sandbox::Player& captain) {
    // Every other guide has played, so that nothing points at the chart's button.
    auto& character = captain.state<sandbox::Character>();
    character.seeTheStory(captain);
    character.flags.erase(kIslandGuide);
    auto& voyage = captain.state<sandbox::Voyage>();
    for (int stage = kFirstStage; stage < kSquidStage; ++stage) voyage.clears[stage] = 1;
    voyage.clears[kSquidStage] = 0;
    captain.state<sandbox::Tasks>().tasks[sandbox::Tasks::kCrabTask].state = sandbox::Tasks::kClaimable;
  });
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  if (build != Scenario::NewAccount) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();

  // The crabs' task is claimed, which puts the squids' under way.
  const auto anchor = [](const char* key) { return role()->displayList->get(key).as<rt::Node>(); };
  player.waitUntil("the task button", [&] { return bool(anchor("0300")); });
  player.clickAtUntil([&] { return search::middleOf(anchor("0300")); }, "the tasks",
                      [&] { return player.sees("lqjl"); });
  player.click("lqjl");
  player.waitUntil("the squids' task under way", [] {
    return std::ranges::any_of(role()->mssionVOlist(), [](const MssionVO& mission) {
      return mission.mssionID == sandbox::Tasks::kSquidTask && mission.mssionState == sandbox::Tasks::kInProgress;
    });
  });
  if (player.sees("lqjl")) player.click("close");
  player.waitUntilGone("lqjl");
  player.waitUntil("the partner's show", [] { return !PlotHelper::getInstance()->guideHeldByShow; });
  putAwayTheGuidesTip(player);
  ASSERT_NE(CaptainsRoad::guidedAnchor(), "1800") << "a guide's arrow leads to the chart";

  // The chart by its button, the island, and its entrance, whose stories the guide points to.
  const auto chart = player.waitFor("worldmap");
  player.clickAtUntil([&] { return search::middleOf(chart); }, "the chart", [&] { return player.sees("wmapline"); });
  const auto island = [&] { return player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2001"); };
  player.waitUntil("the palm island", [&] { return island() && island()->visible(); });
  player.click(island());
  player.waitFor("storyMode.enter");
  player.waitUntil("the entrance's pointer", [] { return CaptainsRoad::guidedAnchor() == "1901"; });
  player.wait(1s);
  player.screenshot(fmt::format("chart-pointer-{}-{}x{}-entrance", build == Scenario::NewAccount ? "touch" : "mouse",
                                screen.width, screen.height));
  {
    // The arrow comes to the button from the left, past the cards of the partners whom the chapter offers: it hides
    // none of them, their prices neither.
    const auto picture = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide->arrowPicture();
    const rt::Rect arrow = search::drawnBoxOf(picture->parent());
    for (const auto& card : player.findAll("storyMode.comCard")) {
      const rt::Rect under = card->globalBounds();
      EXPECT_FALSE(arrow.intersects(under)) << "the arrow at " << arrow.x << "," << arrow.y << " " << arrow.width << "x"
                                            << arrow.height << " lies over a partner's card at " << under.x << ","
                                            << under.y << " " << under.width << "x" << under.height;
    }
  }
  CaptainsRoad road(player);
  road.expectsArrowsOnTheScreen = true;
  EXPECT_EQ(road.pressWhatTheGuidePointsAt(), "1901");

  player.waitUntil("the squids' stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
  const auto fight = expectThePointerOnTheStage("墨染潮池", "");
  ASSERT_TRUE(fight);
  player.click(fight);
  player.waitUntil(
      "the squids' stage", [] { return CaptainsRoad::monsterAhead(); }, std::chrono::seconds(60));
}

/// A veteran whose crabs' task waits to be claimed logs in: the greeting activities stand over the task button at
/// which the guide points. The guide's mask would leave nothing of them to press; the first press on their close
/// closes them, and the guide then leads on to the task button, the one control its mask lets through.
class GreetingOverTheGuideJourney : public Journey, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {
 protected:
  void pressTheGreetingsCloseUnderTheGuide();
};

INSTANTIATE_TEST_SUITE_P(Each, GreetingOverTheGuideJourney,
                         testing::Combine(testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::ValuesIn(RectangleUtil::kDesignSizes)),
                         guideCaseName);

/// The same where the pictures, the files and the replies come when they come.
class GreetingOverTheGuideOnTheWallClock : public GreetingOverTheGuideJourney {
 protected:
  GreetingOverTheGuideOnTheWallClock() { runOnWallClock(); }
};

INSTANTIATE_TEST_SUITE_P(Each, GreetingOverTheGuideOnTheWallClock,
                         testing::Values(std::tuple{Scenario::Veteran, rt::Size{800, 480}},
                                         std::tuple{Scenario::MouseVeteran, rt::Size{1250, 650}}),
                         guideCaseName);

TEST_P(GreetingOverTheGuideJourney, TheFirstPressOnTheGreetingsCloseClosesItAndTheGuideLeadsOn) {
  pressTheGreetingsCloseUnderTheGuide();
}

TEST_P(GreetingOverTheGuideOnTheWallClock, TheFirstPressOnTheGreetingsCloseClosesItAndTheGuideLeadsOn) {
  pressTheGreetingsCloseUnderTheGuide();
}

void GreetingOverTheGuideJourney::pressTheGreetingsCloseUnderTheGuide() {
  // The guide to the crabs' claim has not played yet.
  static constexpr int kClaimGuide = 430;
  server.prepare([](sandbox::Player& captain) {
    captain.state<sandbox::Character>().flags.erase(kClaimGuide);
    captain.state<sandbox::Tasks>().tasks[sandbox::Tasks::kCrabTask].state = sandbox::Tasks::kClaimable;
  });
  const auto [build, screen] = GetParam();
  player.keepActivities = true;
  player.logIn(build, screen);
  const auto tabs = player.waitFor("leftLabel");
  player.waitUntil("the activities to fade in", [&] {
    const auto window = tabs->parent() ? tabs->parent()->parent() : nullptr;
    return window && window->alpha() >= 1;
  });
  // The arrow stands on the task button, under the greeting.
  player.waitUntil("the guide's arrow on the task button", [] {
    const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
    return guide->arrowAnchor() == "0300" && guide->arrowPicture() && guide->arrowPicture()->parent();
  });
  player.wait(500ms);
  player.screenshot(fmt::format("greeting-over-guide-{}-{}x{}", build == Scenario::Veteran ? "touch" : "mouse",
                                screen.width, screen.height));

  const auto close = tabs->parent()->getChildByName("close");
  ASSERT_TRUE(close);
  // On the wall clock the list may still be building under its spinner; then the press must reach the close.
  player.waitUntil("the greeting's close to take a press", [&] {
    const auto target = rt::stage()->pointerTargetAt(search::middleOf(close));
    return target && target->isWithin(*close);
  });
  player.clickAt(search::middleOf(close));
  player.waitUntilGone("leftLabel", 2s);

  // The mask is back around the task button: the press that closed the greeting is now the mask's, or the arrow's
  // that stands over the mask where the close was, and the task button's opens the tasks.
  const auto mask = MaskHelper::instance()->m_Mask.lock();
  ASSERT_TRUE(mask);
  const auto where = rt::stage()->pointerTargetAt(search::middleOf(close));
  const auto arrow = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide->arrowPicture();
  EXPECT_TRUE(where && (where->isWithin(*mask) || arrow->isWithin(*where)))
      << "the guide's mask is not back: " << (where ? search::pathOf(where) : "nothing");
  player.click(role()->displayList->get("0300").as<rt::Node>());
  player.waitUntil("the tasks", [&] { return player.sees("lqjl"); });
}

// A captain of level 10 whose welcome has not played logs in: the welcome stands over the greeting activities, as
// the story's windows stand over the whole town, and its start button, once it has slid in, puts it away; the
// greeting's close then closes the greeting at the first press.
TEST_P(GreetingOverTheGuideJourney, TheWelcomeOverTheGreetingGivesWayToItsClose) {
  static constexpr int kClaimGuide = 430, kWelcomeGuide = 431;
  server.prepare([](sandbox::Player& captain) {
    auto& character = captain.state<sandbox::Character>();
    character.flags.insert(kClaimGuide);
    character.flags.erase(kWelcomeGuide);
  });
  const auto [build, screen] = GetParam();
  player.keepActivities = true;
  player.logIn(build, screen);
  ASSERT_GE(role()->level(), 10);
  const auto tabs = player.waitFor("leftLabel");
  const auto welcome = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->welcome;
  player.waitUntil("the welcome", [&] { return welcome->isInit() && welcome->visible(); });
  const auto start = player.waitFor("returnbtn");
  player.waitUntil("the start button to slide in", [&] { return bool(role()->displayList->get("2402")); });
  player.screenshot(fmt::format("welcome-over-greeting-{}-{}x{}", build == Scenario::Veteran ? "touch" : "mouse",
                                screen.width, screen.height));
  player.click(start);
  player.waitUntil("the welcome to go", [&] { return !welcome->visible(); });

  const auto close = tabs->parent()->getChildByName("close");
  ASSERT_TRUE(close);
  player.waitUntil("the activities to fade in", [&] {
    const auto window = tabs->parent() ? tabs->parent()->parent() : nullptr;
    return window && window->alpha() >= 1;
  });
  player.clickAt(search::middleOf(close));
  player.waitUntilGone("leftLabel", 2s);
}

}  // namespace
}  // namespace kesra::test

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "CaptainsRoad.h"
#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/equip/model/EquipMessages.h"
#include "modules/script/view/ScriptMediator.h"
#include "modules/script/view/ScriptPanel.h"
#include "modules/script/view/ScriptUIWin.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/utils/RectangleUtil.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {
namespace {

constexpr int kLevelUpPush = 30037;
constexpr int kWorkshopFlag = 8, kTrainingFlag = 9, kFriendsFlag = 10;
constexpr int kLevelTip = 5;
/// The tip that tells of the skills.
constexpr int kSkillsTip = 10;

/// A new captain rises by the experience table as the stages and the tasks give experience.
class LevelJourney : public Journey {
 protected:
  /// The level on the head.
  std::string headLevel() { return player.textOf("playerHead.levelText"); }

  sandbox::Character& character() { return server.player().state<sandbox::Character>(); }

  /// A button that has just flown into its bar takes presses once it stands there.
  void openByItsButton(std::string_view key, std::string_view shownKey) {
    const auto button = player.waitFor(key);
    player.clickAtUntil([&] { return search::middleOf(button); }, std::string(shownKey),
                        [&] { return player.sees(shownKey); });
  }
};

TEST_F(LevelJourney, TheFirstStagesAndATaskRaiseTheCaptainAndOpenTheFeaturesOfEachLevel) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Character>().seeTheStory(visitor);
    visitor.state<sandbox::Tasks>().tasks[sandbox::Tasks::kCrabTask].state = sandbox::Tasks::kClaimable;
  });
  player.logIn(Scenario::NewAccount);
  player.click("startGame");
  player.waitForTown();
  EXPECT_EQ(headLevel(), "Lv.1");
  EXPECT_FALSE(player.sees("intensifySp.intensify"));
  CaptainsRoad road(player);

  // The captain's first 50 and the stage's 150 make the 200 of the second level.
  road.clearStage("【第1话】");
  EXPECT_EQ(role()->level(), 2);
  EXPECT_EQ(role()->exp(), 200);
  EXPECT_EQ(character().level, 2);
  EXPECT_EQ(character().partners.front().level, 2);
  ASSERT_TRUE(server.lastSent().contains(kLevelUpPush));
  EXPECT_THAT(server.lastSent().at(kLevelUpPush), Words(testing::_, testing::_, 0, 4, 9, 36, 9, 37, 9, 38, 9, 40));
  EXPECT_FALSE(role()->hasFlag(kWorkshopFlag)) << "the workshop waits for the second stage";

  // The second stage's first clear opens the workshop, which waited only for it.
  road.clearStage("【第2话】");
  EXPECT_EQ(role()->exp(), 450);
  EXPECT_TRUE(role()->hasFlag(kWorkshopFlag));
  if (player.sees("close")) player.click("close");
  player.waitUntil("the town", CaptainsRoad::inTown);
  EXPECT_EQ(headLevel(), "Lv.2");
  player.screenshot("level-2-town");

  // The workshop strengthens the level-1 sword to the captain's level.
  openByItsButton("intensifySp.intensify", "qiangh");
  player.clickText("水手弯刀");
  player.click("qiangh.blueNormalBtn");
  player.waitForRequest(equip::kStrengthenRequest);
  player.wait(1s);
  EXPECT_FALSE(player.seesText("装备等级不能大于伙伴等级"));
  EXPECT_EQ(character().partners.front().pieces.front().level, 2);
  leave(player, Place::Workshop);

  // The crab task's 300 bring the third level and the friends; the training waits for the third stage.
  player.click("taskPanel");
  player.click("lqjl");
  player.waitUntil("the third level", [] { return role()->level() == 3; });
  EXPECT_EQ(role()->exp(), 750);
  if (player.sees("lqjl")) player.click("close");
  player.waitUntil("the head's level", [this] { return headLevel() == "Lv.3"; });
  EXPECT_TRUE(role()->hasFlag(kFriendsFlag));
  EXPECT_FALSE(role()->hasFlag(kTrainingFlag));
  openByItsButton("haoYouFriendsSp.haoYouFriends", "goodfriends.close");
  leave(player, Place::Friends);
}

/// A build and a screen size.
class LevelTipJourney : public LevelJourney, public testing::WithParamInterface<std::pair<Scenario, rt::Size>> {
 protected:
  /// Plays the first stage to its clear, whose box has faded in; the last fight's record brought the second level,
  /// whose tip the guide has queued.
  void clearTheFirstStage() {
    const auto [build, screen] = GetParam();
    server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().seeTheStory(visitor); });
    player.logIn(build, screen);
    if (build != Scenario::NewAccount) player.hover("startMC");
    player.click("startGame");
    player.waitForTown();
    road_.emplace(player);
    road_->openStageList();
    road_->enterStage("【第1话】");
    player.waitUntil("the first monster", CaptainsRoad::monsterAhead, std::chrono::seconds(60));
    while (!player.sees("stageclear.box")) {
      road_->beatTheNextMonster();
      player.waitUntil("the next monster or the box", [this] {
        tipOverTheClear_ = tipOverTheClear_ || (player.sees("stageclear") && player.sees("poptip.poptipbg"));
        return CaptainsRoad::monsterAhead() || player.sees("stageclear.box");
      });
    }
    const auto box = player.find("stageclear.box");
    player.waitUntil("the box", [&] {
      tipOverTheClear_ = tipOverTheClear_ || player.sees("poptip.poptipbg");
      return box->alpha() == 1;
    });
    player.waitUntil("the level's tip in the guide's queue", [] { return levelTipQueued(); });
  }

  /// Opens the box and watches its rewards fly off, until the clear has gone.
  void openTheBoxAndWatchTheRewards() {
    const auto box = player.find("stageclear.box");
    player.clickAtUntil([&] { return search::middleOf(box); }, "the box's rewards",
                        [this] { return player.seesText("沙银 X"); });
    player.wait(1200ms);  // out of the box to their row
    tipOverTheClear_ = tipOverTheClear_ || player.sees("poptip.poptipbg");
    player.screenshot(named("level-tip-rewards"));
    player.waitUntil(
        "the clear's end",
        [this] {
          tipOverTheClear_ = tipOverTheClear_ || (player.sees("stageclear") && player.sees("poptip.poptipbg"));
          return !player.sees("stageclear");
        },
        std::chrono::seconds(30));
  }

  /// Goes home as the first clear asks, to the town where the tip of the level shows.
  void goHomeToTheTip() {
    player.waitUntil("the way on", [this] { return player.sees("returnbtn") || player.sees("gb"); });
    player.click(player.sees("returnbtn") ? "returnbtn" : "gb");
    player.waitUntil("the town", CaptainsRoad::inTown, std::chrono::seconds(60));
    // The tip waits for the town's coming in, which takes no presses until it has played: the player presses the
    // tip as soon as it shows.
    player.waitUntil("the level's tip", [this] { return player.sees("poptip.poptipbg"); });
  }

  static bool levelTipQueued() {
    const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
    return std::ranges::any_of(guide->tipQueue(), [](const auto& tip) { return tip->popID == kLevelTip; });
  }

  std::string named(std::string_view what) const {
    const auto [build, screen] = GetParam();
    return fmt::format("{}-{}-{}x{}", what, build == Scenario::NewAccount ? "touch" : "mouse", screen.width,
                       screen.height);
  }

  static std::string pressed(const rt::Ref<rt::Node>& node) {
    return search::pathOf(rt::stage()->pointerTargetAt(search::middleOf(node)));
  }

  std::optional<CaptainsRoad> road_;
  /// Whether the tip showed at any moment while the clear stood.
  bool tipOverTheClear_ = false;
};

/// Names a case by its build and its screen.
std::string buildAndScreen(const testing::TestParamInfo<std::pair<Scenario, rt::Size>>& info) {
  return fmt::format("{}_{}x{}", info.param.first == Scenario::NewAccount ? "Touch" : "Mouse", info.param.second.width,
                     info.param.second.height);
}

/// Both builds on these screens.
auto inBothBuildsOn(rt::Size one, rt::Size other) {
  return testing::Values(std::pair{Scenario::NewAccount, one}, std::pair{Scenario::NewAccount, other},
                         std::pair{Scenario::MouseNewAccount, one}, std::pair{Scenario::MouseNewAccount, other});
}

INSTANTIATE_TEST_SUITE_P(, LevelTipJourney, inBothBuildsOn({1250, 650}, {1024, 768}), buildAndScreen);

TEST_P(LevelTipJourney, TheTipOfTheLevelThatTheFirstClearBringsShowsAtHomeAndTakesItsOwnPresses) {
  clearTheFirstStage();
  openTheBoxAndWatchTheRewards();
  goHomeToTheTip();
  player.screenshot(named("level-tip-at-home"));
  const auto close = player.find("poptip.closeBtn"), text = player.find("poptip.tipdes");
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(close))->isWithin(*close)) << pressed(close);
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(text))->isWithin(*player.find("poptip"))) << pressed(text);
  player.click(close);
  player.waitUntilGone("poptip");
  EXPECT_TRUE(CaptainsRoad::inTown());
}

TEST_P(LevelTipJourney, TheTipsLinkToTheNewestStageShowsTheChartAtThatStage) {
  clearTheFirstStage();
  openTheBoxAndWatchTheRewards();
  goHomeToTheTip();
  const auto link = player.find("poptip.graphImg5");
  ASSERT_TRUE(link) << "the level's tip shows no link";
  EXPECT_THAT(player.textOf("poptip.graphImg5"), testing::HasSubstr("最新关卡"));
  player.click(link);

  // The chart comes with the newest stage under its arrow.
  player.waitUntil(
      "the newest stage on the chart", [] { return bool(CaptainsRoad::guidedStage()); }, std::chrono::seconds(60));
  player.wait(1s);
  player.screenshot(named("level-tip-link"));
  EXPECT_FALSE(player.sees("poptip"));
  const auto stage = CaptainsRoad::guidedStage();
  ASSERT_TRUE(stage);
  EXPECT_TRUE(player.seesText("【第2话】"));
  for (const auto& button : player.findAll("goFight")) {
    if (!button->isWithin(*stage)) continue;
    EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(button))->isWithin(*button)) << pressed(button);
  }
}

/// Every build at every screen size.
class LevelTipPlaceJourney : public LevelTipJourney {};

std::vector<std::pair<Scenario, rt::Size>> everyBuildAndSize() {
  std::vector<std::pair<Scenario, rt::Size>> cases;
  for (const Scenario build : {Scenario::NewAccount, Scenario::MouseNewAccount}) {
    for (const rt::Size& screen : RectangleUtil::kDesignSizes) cases.emplace_back(build, screen);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, LevelTipPlaceJourney, testing::ValuesIn(everyBuildAndSize()), buildAndScreen);

// Beside the clear's backdrop, 760 of the design's pixels wide, no screen leaves room for the tip but the largest, and
// there the main screen's buttons stand: the tip waits for the clear's end, its box and rewards wholly in sight.
TEST_P(LevelTipPlaceJourney, TheTipOfTheLevelWaitsForTheEndOfTheClearAndItsRewards) {
  clearTheFirstStage();
  player.wait(1s);  // the title's spring settles
  player.screenshot(named("level-tip-beside-the-clear"));
  EXPECT_FALSE(player.sees("poptip.poptipbg")) << "the level's tip stands over the clear";
  const int stage = role()->mapID();
  // The box takes the press on its middle.
  const auto box = player.find("stageclear.box");
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(box))->isWithin(*box)) << pressed(box);
  openTheBoxAndWatchTheRewards();
  EXPECT_FALSE(tipOverTheClear_) << "the level's tip showed while the clear stood";
  goHomeToTheTip();
  player.screenshot(named("level-tip-after-the-clear"));
  const rt::Rect tip = player.find("poptip.poptipbg")->globalBounds();
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  EXPECT_TRUE(screen.contains(tip)) << "the tip runs off the screen";
  const auto close = player.find("poptip.closeBtn");
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(close))->isWithin(*close)) << pressed(close);
  // At home the town's camera holds the captain in the middle of the screen, and the tip leaves him clear, with his
  // name and his title, and so the townsmen in sight with the signs over their heads, and the chat's lines.
  const auto sights = sightsOfTheScene();
  EXPECT_TRUE(std::ranges::any_of(sights, [](const auto& sight) { return sight.first == "the captain"; }));
  for (const auto& [what, box] : sights) {
    const rt::Rect both = box.intersection(tip);
    EXPECT_FALSE(both.width >= 3 && both.height >= 3)
        << "the tip at " << tip.x << "," << tip.y << " to " << tip.right() << "," << tip.bottom() << " lies over "
        << what << " at " << box.x << "," << box.y << " to " << box.right() << "," << box.bottom();
  }
  // The main menu's buttons above it, the folds with their glow too, end a little above its ribbon, not on its edge.
  const rt::Rect ribbon = search::drawnBoxOf(player.find("poptip.poptipbg")).inflated(0, 8);
  for (const auto& node : search::shownFrom(ScenePanel::instance()->mainMenuCon)) {
    const auto group = node.as<rt::Container>();
    if (group && !group->children().empty()) continue;
    const rt::Rect box = search::drawnBoxOf(node), both = box.intersection(ribbon);
    EXPECT_FALSE(both.width >= 3 && both.height > 0)
        << search::pathOf(node) << " at " << box.x << "," << box.y << " to " << box.right() << "," << box.bottom()
        << " reaches the tip drawn from " << ribbon.x << "," << ribbon.y + 8;
  }
  // Its text and its link read whole on the dark well, their last line's letters clear of the well's rim and of the
  // frame below it.
  const rt::Rect well = player.find("poptip.poptipWell")->globalBounds();
  for (const std::string key : {"poptip.tipdes", "poptip.graphImg5.linkText"}) {
    const auto field = player.find(key).cast<rt::TextBox>();
    ASSERT_TRUE(field && field->numLines() > 0) << key;
    const double scale = field->height() > 0 ? field->globalBounds().height / field->height() : 1;
    const double letters = field->textHeight() - field->getLineMetrics(field->numLines() - 1).leading;
    const double foot = field->globalBounds().y + (rt::TextBox::kGutter + letters) * scale;
    EXPECT_LE(foot, well.bottom() - 3) << key << "'s letters end at " << foot << ", the well at " << well.bottom();
  }
  // The level's advice reads in at most two lines, and the icon stands on the well, clear of the title's ribbon.
  EXPECT_LE(player.find("poptip.tipdes").cast<rt::TextBox>()->numLines(), 2) << player.textOf("poptip.tipdes");
  const rt::Rect icon = player.find("poptip.tip")->globalBounds();
  EXPECT_TRUE(well.inflated(4, 4).contains(icon))
      << "the icon at " << icon.x << "," << icon.y << " stands off the well";
  // The tip stays open from the town into a stage and back: it takes the stage's shape there, its pieces on its frame
  // (the layout check looks), and the town's again at home.
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  const int town = role()->mapID();
  const rt::Rect closeInTown = close->globalBounds();
  guide->changeMap(stage);
  player.screenshot(named("level-tip-back-on-the-stage"));
  guide->changeMap(town);
  EXPECT_EQ(player.find("poptip.poptipbg")->globalBounds(), tip);
  EXPECT_EQ(close->globalBounds(), closeInTown);
}

// With a second tip behind the level's, the mouse build's page arrows turn the tip's pages, each taking its own press
// and nothing beneath it answering; the touch builds show no page arrows.
TEST_P(LevelTipPlaceJourney, TheTipsPageArrowsTurnItsPagesInTheMouseBuild) {
  clearTheFirstStage();
  openTheBoxAndWatchTheRewards();
  goHomeToTheTip();
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  guide->showTip2(kSkillsTip);
  ASSERT_EQ(guide->tipQueue().size(), 2U);
  player.wait(500ms);
  if (GetParam().first == Scenario::NewAccount) {
    EXPECT_FALSE(player.sees("poptip.backPage"));
    EXPECT_FALSE(player.sees("poptip.nextPage"));
    return;
  }
  player.screenshot(named("level-tip-two-pages"));
  for (const std::string key : {"poptip.nextPage", "poptip.backPage"}) {
    const auto arrow = player.find(key);
    ASSERT_TRUE(arrow && player.sees(key)) << key;
    const rt::Point middle = search::middleOf(arrow);
    const auto target = rt::stage()->pointerTargetAt(middle);
    EXPECT_TRUE(target && target->isWithin(*arrow))
        << key << " at " << middle.x << "," << middle.y << " presses " << pressed(arrow);
    const int page = guide->pageIndex();
    const std::string title = player.textOf("poptip.tiptitle");
    const int mapId = role()->mapID();
    // The mouse comes over the arrow before it presses.
    rt::stage()->pointerMove(middle);
    player.wait(300ms);
    player.clickAt(middle);
    player.wait(300ms);
    EXPECT_NE(guide->pageIndex(), page) << key << " did not turn the page";
    EXPECT_NE(player.textOf("poptip.tiptitle"), title) << key;
    EXPECT_TRUE(player.sees("poptip.poptipbg")) << key << " closed the tip";
    EXPECT_EQ(role()->mapID(), mapId) << key << " reached the town beneath";
    EXPECT_TRUE(CaptainsRoad::inTown()) << key;
  }
}

/// A new captain who has seen none of the story, in each build, on the screen where the prompt of the first clear was
/// seen with the tip behind it, and on the smallest.
class FirstClearPromptJourney : public LevelTipJourney {
 protected:
  /// Whether the tip showed at any look while the prompt stood, and on the stage before the town had come in.
  bool tipInTheStage_ = false, tipUnderThePrompt_ = false;

  void watchTheTip() {
    if (!player.sees("poptip.poptipbg")) return;
    if (player.sees("returnbtn")) tipUnderThePrompt_ = true;
    if (!CaptainsRoad::inTown()) tipInTheStage_ = true;
  }
};

INSTANTIATE_TEST_SUITE_P(, FirstClearPromptJourney, inBothBuildsOn({1250, 650}, {800, 480}), buildAndScreen);

// The first clear of the beach asks the captain home with its prompt, over the stage. The tip of the level that the
// clear's last fight brought waits, neither behind the prompt nor over it as it fades in, nor on the stage once its
// button has been pressed: it shows in the town.
TEST_P(FirstClearPromptJourney, TheTipOfTheLevelWaitsForThePromptOfTheFirstClearAndShowsInTheTown) {
  const auto [build, screen] = GetParam();
  player.logIn(build, screen);
  if (build != Scenario::NewAccount) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  // As a new player does: the guide opens the chart and points at the beach, whose plot plays before it.
  road_.emplace(player);
  EXPECT_EQ(road_->pressWhatTheGuidePointsAt(), "1800");
  EXPECT_EQ(road_->pressWhatTheGuidePointsAt(), "story");
  road_->playToTheBox();
  const auto box = player.find("stageclear.box");
  player.clickAtUntil([&] { return search::middleOf(box); }, "the box's rewards",
                      [this] { return player.seesText("沙银 X"); });

  player.waitUntil(
      "the first clear's prompt",
      [this] {
        watchTheTip();
        return player.sees("returnbtn");
      },
      std::chrono::seconds(30));
  EXPECT_TRUE(player.seesText("椰影岛的海滩"));
  // The prompt fades in, and the player reads it.
  for (int look = 0; look < 30; ++look) {
    player.wait(100ms);
    watchTheTip();
  }
  EXPECT_TRUE(levelTipQueued()) << "the level's tip is not waiting in the guide's queue";
  player.screenshot(named("first-clear-prompt"));
  EXPECT_FALSE(tipUnderThePrompt_) << "the level's tip showed while the prompt stood";

  player.click("returnbtn");
  player.waitUntil(
      "the town",
      [this] {
        watchTheTip();
        return CaptainsRoad::inTown() && rt::stage()->mouseChildren();
      },
      std::chrono::seconds(60));
  player.waitUntil("the level's tip", [this] { return player.sees("poptip.poptipbg"); });
  EXPECT_FALSE(tipInTheStage_) << "the level's tip showed in the stage";
  EXPECT_FALSE(player.sees("returnbtn"));
  EXPECT_THAT(player.textOf("poptip.tiptitle"), testing::HasSubstr("等级奖励"));
  player.screenshot(named("first-clear-prompt-town"));
  const auto close = player.find("poptip.closeBtn");
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(close))->isWithin(*close)) << pressed(close);
}

/// A new captain who has cleared the palm island's first eight stages, and rises a level by the bounty on the one-eyed
/// captain, the chapter's last stage.
class ChapterEndJourney : public Journey, public testing::WithParamInterface<std::tuple<Scenario, rt::Size>> {
 protected:
  static constexpr int kFirstStage = 200101, kLastStage = 200109, kFirstTask = 1001, kLastTask = 1009;

  void beforeTheBounty() {
    server.prepare([](sandbox::Player& captain) {
      auto& character = captain.state<sandbox::Character>();
      character.seeTheStory(captain);
      auto& voyage = captain.state<sandbox::Voyage>();
      for (int stage = kFirstStage; stage < kLastStage; ++stage) voyage.clears[stage] = 1;
      voyage.clears[kLastStage] = 0;
      auto& tasks = captain.state<sandbox::Tasks>().tasks;
      for (int task = kFirstTask; task < kLastTask; ++task) tasks[task] = {sandbox::Tasks::kClaimed, 0, 0};
      tasks[kLastTask] = {sandbox::Tasks::kInProgress, 0, 0};
    });
    const auto [build, screen] = GetParam();
    player.logIn(build, screen);
    if (build != Scenario::NewAccount) player.hover("startMC");
    player.click("startGame");
    player.waitForTown();
  }

  std::string shot(std::string_view what) const {
    const auto [build, screen] = GetParam();
    return fmt::format("chapter-end-{}-{}-{}x{}", what, build == Scenario::NewAccount ? "touch" : "mouse", screen.width,
                       screen.height);
  }
};

INSTANTIATE_TEST_SUITE_P(Each, ChapterEndJourney,
                         testing::Combine(testing::Values(Scenario::NewAccount, Scenario::MouseNewAccount),
                                          testing::Values(rt::Size{800, 480}, rt::Size{1250, 650},
                                                          rt::Size{1920, 1080})),
                         [](const auto& info) {
                           const rt::Size size = std::get<1>(info.param);
                           return fmt::format("{}_{}x{}",
                                              std::get<0>(info.param) == Scenario::NewAccount ? "Touch" : "Mouse",
                                              size.width, size.height);
                         });

// The chapter's last clear opens the chart on the sea, where the next island waits: the tip of the level that it
// brought waits for the chart's close, where it stood over the chart's title, and shows in the town.
TEST_P(ChapterEndJourney, TheLevelTipOfTheChaptersLastClearWaitsForTheChartsClose) {
  beforeTheBounty();
  CaptainsRoad road(player);
  road.openStageList();
  road.enterStage("独眼的悬赏");
  road.playToTheBox();
  road.takeTheBox();
  ASSERT_TRUE(player.sees("gb")) << "the clear did not open the chart";
  player.waitUntil("the chart", [this] { return player.sees("wmapline") || player.sees("goFight"); });
  for (int look = 0; look < 30; ++look) {
    player.wait(100ms);
    EXPECT_FALSE(player.sees("poptip.poptipbg")) << "the level's tip over the chart";
  }
  player.screenshot(shot("chart"));
  player.click("gb");
  player.waitUntil("the town", CaptainsRoad::inTown, std::chrono::seconds(60));
  player.waitUntil("the level's tip", [this] { return player.sees("poptip.poptipbg"); });
  EXPECT_THAT(player.textOf("poptip.tiptitle"), testing::HasSubstr("等级奖励"));
  player.screenshot(shot("town"));
}

}  // namespace
}  // namespace kesra::test

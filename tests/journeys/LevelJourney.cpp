#include <fmt/format.h>

#include <optional>
#include <utility>
#include <vector>

#include "CaptainsRoad.h"
#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/equip/model/EquipMessages.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/utils/RectangleUtil.h"

namespace kesra::test {
namespace {

constexpr int kLevelUpPush = 30037;
constexpr int kWorkshopFlag = 8, kTrainingFlag = 9, kFriendsFlag = 10;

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
  /// Plays the first stage to its clear, whose box has faded in under the tip of the level that it brought.
  void clearTheFirstStageUnderTheTip() {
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
      player.waitUntil("the next monster or the box",
                       [this] { return CaptainsRoad::monsterAhead() || player.sees("stageclear.box"); });
    }
    // The level comes with the last fight's record, and its tip at once, before the stage clear slides in over the
    // beach and its box fades in.
    const auto box = player.find("stageclear.box");
    player.waitUntil("the box", [&] { return box->alpha() == 1; });
    player.waitForText("等级奖励");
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
};

INSTANTIATE_TEST_SUITE_P(, LevelTipJourney,
                         testing::Values(std::pair{Scenario::NewAccount, rt::Size{1250, 650}},
                                         std::pair{Scenario::NewAccount, rt::Size{1024, 768}},
                                         std::pair{Scenario::MouseNewAccount, rt::Size{1250, 650}},
                                         std::pair{Scenario::MouseNewAccount, rt::Size{1024, 768}}),
                         [](const auto& info) {
                           return fmt::format("{}_{}x{}", info.param.first == Scenario::NewAccount ? "Touch" : "Mouse",
                                              info.param.second.width, info.param.second.height);
                         });

TEST_P(LevelTipJourney, TheTipOfTheLevelThatTheFirstClearBringsStandsOverTheStageClearAndTakesItsOwnPresses) {
  clearTheFirstStageUnderTheTip();
  player.screenshot(named("level-tip-over-the-clear"));
  const auto close = player.find("poptip.closeBtn"), text = player.find("poptip.tipdes");
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(close))->isWithin(*close)) << pressed(close);
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(text))->isWithin(*player.find("poptip"))) << pressed(text);

  player.click(close);
  player.waitUntilGone("poptip");
  EXPECT_TRUE(player.sees("stageclear.box")) << "the press on the tip's close opened the box beneath it";
  road_->openTheBox();
}

TEST_P(LevelTipJourney, TheTipsLinkToTheNewestStageOverTheStageClearShowsTheChartAtThatStage) {
  clearTheFirstStageUnderTheTip();
  const auto link = player.find("poptip.graphImg5");
  ASSERT_TRUE(link) << "the level's tip shows no link";
  EXPECT_THAT(player.textOf("poptip.graphImg5"), testing::HasSubstr("最新关卡"));
  player.click(link);

  // The chart comes with the newest stage under its arrow, and no box or shade of the clear is left over it.
  player.waitUntil(
      "the newest stage on the chart", [] { return bool(CaptainsRoad::guidedStage()); }, std::chrono::seconds(60));
  player.wait(1s);
  player.screenshot(named("level-tip-link-over-the-clear"));
  EXPECT_FALSE(player.sees("stageclear.box"));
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

INSTANTIATE_TEST_SUITE_P(, LevelTipPlaceJourney, testing::ValuesIn(everyBuildAndSize()), [](const auto& info) {
  return fmt::format("{}_{}x{}", info.param.first == Scenario::NewAccount ? "Touch" : "Mouse", info.param.second.width,
                     info.param.second.height);
});

TEST_P(LevelTipPlaceJourney, TheTipOfTheLevelStandsClearOfTheClearsTitleAndBox) {
  clearTheFirstStageUnderTheTip();
  player.wait(1s);  // the title's spring settles
  player.screenshot(named("level-tip-beside-the-clear"));
  const rt::Rect tip = player.find("poptip.poptipbg")->globalBounds();
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  EXPECT_TRUE(screen.contains(tip)) << "the tip runs off the screen";
  for (const char* key : {"stageclear.clear", "stageclear.box"}) {
    const rt::Rect under = player.find(key)->globalBounds();
    EXPECT_FALSE(tip.intersects(under)) << "the tip at " << tip.x << "," << tip.y << " " << tip.width << "x"
                                        << tip.height << " lies over " << key << " at " << under.x << "," << under.y
                                        << " " << under.width << "x" << under.height;
  }
  // The box takes the press on its middle, and the tip's close its own.
  const auto box = player.find("stageclear.box"), close = player.find("poptip.closeBtn");
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(box))->isWithin(*box)) << pressed(box);
  EXPECT_TRUE(rt::stage()->pointerTargetAt(search::middleOf(close))->isWithin(*close)) << pressed(close);
  road_->openTheBox();
}

}  // namespace
}  // namespace kesra::test

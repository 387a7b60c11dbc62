#include <algorithm>
#include <chrono>

#include "CaptainsRoad.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/partner/ItemBaseVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

constexpr int kFriendsFlag = 10;
constexpr int kCrabTaskPartner = 1102;

/// A new account from its creation to the windows that its first levels open, by pressing what the guide points at,
/// on the wall clock: pictures, files and replies come when they come.
class NewCaptainJourney : public BothBuildsJourney {
 protected:
  NewCaptainJourney() {
    runOnWallClock();
    road.expectsArrowsOnTheScreen = true;
  }

  /// Up to the creation window, on the new server of the build.
  void openTheCreation(rt::Size screen = {1250, 650}) {
    player.launch(screen);
    player.openServerList();
    player.pickServer(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount);
    player.waitFor("playerName");
  }

  static rt::Rect wholeScreen() { return {0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()}; }

  /// Until the window that holds the control has faded in.
  void waitUntilOpaque(const rt::Ref<rt::Node>& control) {
    player.waitUntil("the window to fade in", [&] {
      for (rt::Ref<rt::Node> node = control; node; node = node->parent()) {
        if (node->alpha() < 1) return false;
      }
      return true;
    });
  }

  void follow(std::string_view expected) { EXPECT_EQ(road.pressWhatTheGuidePointsAt(), expected); }

  /// Closes a window by its control of that anchor, once the window takes presses.
  void closeBy(std::string_view anchor) {
    const auto control = [&] { return role()->displayList->get(anchor).as<rt::Node>(); };
    player.waitUntil("the window's close", [&] { return control() && control()->isOnStage(); });
    const auto shown = control();
    player.clickAtUntil([&] { return search::middleOf(shown); }, "the window to close",
                        [&] {
                          const auto now = control();
                          return !now || !now->isOnStage() || !now->visible();
                        });
  }

  /// The chart, which points at the next stage; that stage, and home again.
  void playTheNextGuidedStage() {
    follow("1800");
    follow("story");
    road.playTheStage();
    if (!CaptainsRoad::inTown()) player.click("gb");
    player.waitUntil("the town", CaptainsRoad::inTown);
  }

  CaptainsRoad road{player};
};

PLAY_IN_BOTH_BUILDS(NewCaptainJourney);

TEST_P(NewCaptainJourney, FollowsTheGuideFromTheCreationUntilThreeWindowsOfItsLevelsHaveOpened) {
  const auto start = std::chrono::steady_clock::now();
  openTheCreation();
  if (!isTouch()) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  EXPECT_EQ(role()->level(), 1);

  // The chart sails to the palm island and points at its first stage, whose plot plays before it.
  follow("1800");
  follow("story");
  road.playTheStage();
  // The stage's first clear asked him home; the tip of the level that it brought waited for the town.
  EXPECT_EQ(road.tipsSeenBeforeTheTown, 0);
  player.waitUntilDrawn(wholeScreen());
  screenshot("captain-1-home");

  // At home the chart again and the second stage, the reef, whose three crabs are the ones that the crab task counts.
  playTheNextGuidedStage();
  EXPECT_EQ(role()->level(), 2);

  // Only now, with the crab task done, the guide leads to its claim, which must take: its reward brings the third
  // level.
  follow("0300");
  follow("0302");
  player.waitUntil("the crab task's reward", [] { return role()->level() == 3; });
  // The partner that the task's reward shows is among the captain's partners now.
  const auto partners = role()->allGeneralArray();
  EXPECT_EQ(std::ranges::count_if(partners, [](const auto& partner) { return partner->itemid == kCrabTaskPartner; }),
            1);
  // She stands in the line-up, which has room for her, and fights from the next stage on: the formation that could
  // place her opens only at a later level.
  player.waitUntil("the partner in the line-up", [] {
    return std::ranges::any_of(role()->allGeneralArray(), [](const auto& partner) {
      return partner->itemid == kCrabTaskPartner && partner->lineupLocation > 0;
    });
  });
  // The head's power counts her at once, as the fight's plate will, and not only at the next change that sums the
  // line-up again.
  player.waitUntil("the head to count her power", [] {
    int linedUp = 0, hers = 0;
    for (const auto& partner : CompanionData::exItemBaseVOList()) {
      if (partner->lineupLocation <= 0 || partner->lineupLocation == LineupSlot::kAid) continue;
      linedUp += partner->power;
      if (partner->itemid == kCrabTaskPartner) hers = partner->power;
    }
    return hers > 0 && role()->fightTotal() == linedUp;
  });
  if (player.sees("lqjl")) player.click("close");
  player.waitUntilGone("lqjl");
  if (player.sees("tiptitle")) player.click("closeBtn");

  // The second stage opened the workshop, where the guide leads the captain to strengthen the sword.
  follow("0700");
  player.waitFor("littleban.0.pagebg.icon");
  follow("0701");
  follow("0703");
  player.waitForText("强化成功了");
  screenshot("captain-2-workshop");
  player.click("close");
  player.waitUntilGone("qiangh.blueNormalBtn");

  // The third stage finishes the squids' task, whose claim comes first, and opens the training.
  playTheNextGuidedStage();
  EXPECT_EQ(role()->level(), 3);
  follow("0300");
  follow("0302");
  follow("0200");
  player.waitUntil("the training points", [] { return role()->displayList->containsKey("0201"); });
  waitUntilOpaque(role()->displayList->get("0201").as<rt::Node>());
  player.waitUntilDrawn(wholeScreen());
  screenshot("captain-3-training");
  closeBy("0203");

  ASSERT_TRUE(role()->hasFlag(kFriendsFlag));
  const auto friends = player.waitFor("haoYouFriendsSp.haoYouFriends");
  player.clickAtUntil([&] { return search::middleOf(friends); }, "the friends",
                      [this] { return player.sees("goodfriends.close"); });
  screenshot("captain-4-friends");
  player.click("goodfriends.close");
  player.waitUntilGone("goodfriends.close");

  // The activities greet him for the first time only now, when he opens them: their first close gives back the
  // guide's cover only if the guide still asks for one, and the training's steps are over, so the town answers on.
  player.click("activity");
  player.closeActivities();
  player.clickAtUntil([&] { return search::middleOf(friends); }, "the friends again",
                      [this] { return player.sees("goodfriends.close"); });
  player.click("goodfriends.close");

  // Each fight's plate showed the line-up's power as the head did, before and after the sword grew.
  ASSERT_FALSE(road.powersSeen.empty());
  for (const auto& [plate, head] : road.powersSeen) EXPECT_EQ(plate, head);
  EXPECT_LT(road.powersSeen.front().head, road.powersSeen.back().head);

  // No tip of the guide stood over a fight, such as the level's over the first fight's coming in; and the plate of
  // each clear came in with its box, never bare before it.
  EXPECT_EQ(road.tipsSeenInFights, 0);
  EXPECT_EQ(road.barePlatesSeen, 0);
  // Nothing went wrong on the way, such as the head's "等级错误" at a level lower than it showed.
  EXPECT_EQ(rt::faultCount(), 0);
  RecordProperty(
      "seconds",
      std::to_string(
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count()));
}

TEST_P(NewCaptainJourney, OnTheLargeScreenTheChartPointsAtTheFirstStagesFightButton) {
  openTheCreation({1920, 1080});
  if (!isTouch()) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  // The large screen draws the stage list at twice its size in both builds, with the arrow beside it.
  follow("1800");
  player.waitUntil("the stage's pointer", [] { return bool(CaptainsRoad::guidedStage()); });
  follow("story");
}

}  // namespace
}  // namespace kesra::test

#include <fmt/format.h>

#include <string>
#include <vector>

#include "CaptainsRoad.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneTitle.h"

namespace kesra::test {
namespace {

/// A new captain who follows the task tracer from his first stage on, as far as the story goes.
class StoryRoadJourney : public BothBuildsJourney {
 protected:
  /// A new captain, past whom the story's guide has gone, comes into the town.
  void startPastTheGuide(rt::Size screen = {1250, 650}) {
    server.prepare([](sandbox::Player& captain) { captain.state<sandbox::Character>().seeTheStory(captain); });
    player.logIn(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount, screen);
    if (!isTouch()) player.hover("startMC");
    player.click("startGame");
    player.waitForTown();
  }
};

PLAY_IN_BOTH_BUILDS(StoryRoadJourney);

// The tracer's next-task button leads a new captain through every chapter's stages, the crater's fight too, and on past
// it, each stage open at the level that the road has given; only the chapters' end ends the road. Where the crater
// asked level 30 of a captain of 14 and no task came after it, the road stopped there; where no task came after the
// third instance, it stopped at level 17 with the hard instance of the palm island never played.
TEST_P(StoryRoadJourney, TheTracerLeadsThroughEveryChapterAndPastTheCrater) {
  startPastTheGuide();
  CaptainsRoad road(player);
  road.clearStage("【第1话】");

  std::vector<std::string> stages;
  for (int step = 0; step < 80; ++step) {
    const std::string followed = road.followTheNextTask();
    if (followed.empty()) break;
    if (followed != "claim") stages.push_back(followed);
  }
  ASSERT_FALSE(stages.empty());
  EXPECT_THAT(stages, testing::Contains("火山口决战"));
  // It goes on into the chapters' instances and ends only with the last of them, the palm island's hard one, which
  // the captain enters once he has reset the island's run of its first.
  EXPECT_THAT(stages, testing::IsSupersetOf({"海蚀洞窟", "亡灵船坞", "熔火之心"}));
  EXPECT_EQ(stages.back(), "海蚀深渊") << "the road ends before the last instance";
  // The instances raise the captain between their groups: the level's tip waits for their end.
  EXPECT_EQ(road.tipsSeenBetweenGroups, 0) << "the level's tip over the way to an instance's portal";
  screenshot("story-road-end");
  EXPECT_EQ(rt::faultCount(), 0);
}

// With no guide running, each of the chart's presses answers: its button shows the islands, the palm island its
// entrance and the entrance its stories, none of which comes by itself.
TEST_P(StoryRoadJourney, TheChartsOwnPressesOpenTheIslandsStories) {
  startPastTheGuide();
  player.click("worldmap");
  // An island's key is a number, which the driver would take for an index.
  const auto palmIsland = player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2001");
  player.waitUntil("the palm island", [&] { return palmIsland && palmIsland->visible(); });
  player.wait(2s);
  EXPECT_FALSE(player.sees("storyMode.enter")) << "the island's entrance before its press";
  player.click(palmIsland);
  player.waitFor("storyMode.enter");
  player.wait(2s);
  EXPECT_FALSE(player.sees("goFight")) << "the stories before the entrance's press";
  EXPECT_FALSE(CaptainsRoad::guides());
  player.click("storyMode.enter");
  player.waitForText("【第1话】");
  player.waitFor("goFight");
}

// Each stage comes in under a title that names it: the first stages of the palm island, one after the other, each
// show their own, where each showed the island's beach, 椰影滩, whatever the stage.
TEST_P(StoryRoadJourney, EachStageComesInUnderItsOwnTitle) {
  startPastTheGuide({800, 480});
  CaptainsRoad road(player);
  // The stage's own scene's title, its picture come.
  const auto titleShown = [] {
    for (const auto& node : search::shownFrom(SceneUtils::gameScene())) {
      if (node.is<SceneTitle>() && node->alpha() > 0.9 && node->getBounds(rt::stage()).width > 0) return true;
    }
    return false;
  };
  const std::pair<const char*, const char*> kStages[] = {
      {"【第1话】", "初登浅滩"}, {"【第2话】", "礁石滩"}, {"【第3话】", "墨染潮池"}};
  for (int stage = 200101; const auto& [card, name] : kStages) {
    SCOPED_TRACE(name);
    road.openStageList();
    road.enterStage(card);
    player.waitUntil("the stage's scene", [&] { return SceneUtils::gameScene()->sceneInfo()->Scene_ID == stage; });
    EXPECT_EQ(SceneUtils::gameScene()->sceneInfo()->Scene_Name, name);
    player.waitUntil("the stage's title", titleShown);
    player.waitUntil("a monster", CaptainsRoad::monsterAhead);
    EXPECT_TRUE(titleShown()) << "the title went before the stage came in";
    // The main screen's buttons that a stage shows at the top stand clear of its title, the settings too.
    for (const auto& node : search::shownFrom(SceneUtils::gameScene())) {
      if (!node.is<SceneTitle>() || node->getBounds(rt::stage()).width <= 0) continue;
      const rt::Rect title = node->getBounds(rt::stage());
      for (const char* key : {"SetSp.Set", "huoDongLeiSp.huoDongLei", "riChangLeiSp.riChangLei"}) {
        if (!player.sees(key)) continue;
        const rt::Rect button = player.find(key)->globalBounds();
        EXPECT_FALSE(button.intersects(title))
            << key << " at " << button.x << "," << button.y << " " << button.width << "x" << button.height
            << " over the title at " << title.x << "," << title.y << " " << title.width << "x" << title.height;
      }
    }
    screenshot(fmt::format("stage-title-{}", stage++));
    road.playTheStage();
  }
  EXPECT_EQ(rt::faultCount(), 0);
}

}  // namespace
}  // namespace kesra::test

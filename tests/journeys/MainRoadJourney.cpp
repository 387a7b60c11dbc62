#include <fmt/core.h>

#include "Places.h"
#include "engine/FZObj.h"
#include "modules/fight/model/FightNote.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/Journey.h"
#include "ui/utils/RectangleUtil.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"

namespace kesra::test {
namespace {

/// A newcomer's first minutes in the touch build, and a veteran's stage in the mouse build, on each screen.
class MainRoadJourney : public Journey, public testing::WithParamInterface<rt::Size> {
 protected:
  static constexpr int kFightRequest = 10000;

  /// From the town through the chart to an island's stage list, until `stage` shows. The screenshots' names begin
  /// with `prefix`.
  void openStageList(std::string_view island, std::string_view stage, std::string_view prefix = "") {
    heard->listen(fight::FightNote::PLAYBACK_END);
    player.click("worldmap");
    // An island's key is a number, which the driver would take for an index.
    player.click(player.waitFor("wmapline").cast<rt::Container>()->getChildByName(std::string(island)));
    player.waitFor("entrance");
    player.wait(500ms);
    screenshot(fmt::format("{}2-chart", prefix));
    player.click("storyMode.enter");
    player.waitForText(stage);
    player.wait(1200ms);
    screenshot(fmt::format("{}3-stages", prefix));
  }

  void startStage(const std::string& fightButton) {
    player.click(fightButton);
    player.waitUntil("a monster",
                     [] { return rt::stage()->mouseChildren() && !SceneUtils::sceneRole()->getAllMonster().empty(); });
  }

  void walkIntoAFight() {
    const auto before = server.countReceived(kFightRequest);
    for (int taps = 0; taps < 20 && server.countReceived(kFightRequest) == before; ++taps) {
      player.clickAt(groundAt(SceneUtils::currentPlayer()->x() + 200, SceneUtils::currentPlayer()->y()));
      player.wait(700ms);
    }
    player.waitFor("leftFighting");
  }

  void watchFight(std::string_view prefix = "") {
    player.wait(3s);
    screenshot(fmt::format("{}4-fight", prefix));
    player.waitUntil(
        "the fight's end", [this] { return heard->count(fight::FightNote::PLAYBACK_END) > fightsWatched; }, 60s);
    ++fightsWatched;
    player.wait(3s);
    screenshot(fmt::format("{}5-result", prefix));
    player.clickAt({60, 200});
    player.waitUntil("the stage again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
  }

  void openBox(std::string_view prefix = "") {
    player.waitFor("stageclear.box");
    player.wait(2600ms);
    // The tip of a level that the stage's last fight brought stands over the box, until the player puts it away.
    putAwayTheGuidesTip(player);
    player.click("stageclear.box");
    player.waitForText("沙银 X");
    player.wait(1200ms);
    screenshot(fmt::format("{}6-box", prefix));
  }

  void screenshot(std::string_view name) {
    player.screenshot(fmt::format("road-{}x{}-{}", GetParam().width, GetParam().height, name));
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
  std::size_t fightsWatched = 0;
};

INSTANTIATE_TEST_SUITE_P(Each, MainRoadJourney, testing::ValuesIn(RectangleUtil::kDesignSizes),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST_P(MainRoadJourney, ANewcomerWinsTheFirstStage) {
  // The story's plot and prompt on this road are the story journey's.
  server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().seeTheStory(visitor); });
  player.logIn(Scenario::NewAccount, GetParam());
  EXPECT_EQ(FZObj::getInstance()->stageWidth, GetParam().width);
  EXPECT_EQ(FZObj::getInstance()->stageHeight, GetParam().height);
  player.wait(1s);
  screenshot("0-creation");
  player.click("startGame");
  player.waitForTown();
  screenshot("1-town");
  openStageList("2001", "【第1话】");
  EXPECT_FALSE(player.seesText("【第2话】"));

  startStage("goFight");
  walkIntoAFight();
  watchFight();
  openBox();
  player.waitForText("【第2话】");
}

TEST_P(MainRoadJourney, TheMouseBuildsVeteranClearsAStage) {
  player.logIn(Scenario::MouseVeteran, GetParam());
  player.wait(1s);
  screenshot("mouse-1-town");
  openStageList("2004", "熔岩栈道", "mouse-");

  startStage("goFight.1");
  walkIntoAFight();
  watchFight("mouse-");
  walkIntoAFight();
  watchFight("mouse-second-");
  openBox("mouse-");
}

}  // namespace
}  // namespace kesra::test

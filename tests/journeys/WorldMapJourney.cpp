#include <fmt/format.h>

#include <utility>

#include "CaptainsRoad.h"
#include "Places.h"
#include "data/model/ClientConfigVO.h"
#include "data/model/ModelHooks.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/idle/OnHookDataVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ToggleButton.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/FightTipsWnd.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "modules/worldmap/model/StageUtils.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "modules/worldmap/view/panels/StoryPanelProxy.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/list/ListPanel.h"
#include "ui/list/PagePoint.h"
#include "ui/picture/TFImage.h"
#include "ui/show/PowerMCHelp.h"
#include "ui/story/PlotHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/RectangleUtil.h"
#include "ui/win/AlertBox.h"
#include "world/effect/GO.h"
#include "world/effect/LLEffect.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/layer/SceneTitle.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/TransferMC.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {
namespace {

using sandbox::Character;
using sandbox::Voyage;
using testing::_;
using testing::ElementsAre;
using namespace worldmap;

constexpr int kFightRequest = 10000;
/// Where the portals of the town and of the stages stand, near enough.
constexpr double kPortalX = 2220;
constexpr int kPalmIsland = 2001, kSkullReef = 2002, kMistyBay = 2003, kVolcano = 2004;
constexpr int kFourthBeachStage = 200104;
/// The story flags that the plots of the island's fifth stage and those after it set.
constexpr int kFifthBeachStagesFlag = 464, kLastBeachStagesFlag = 468;
constexpr int kSecondReefStage = 200202;
constexpr int kLavaPath = 200402, kSeaCave = 200151, kGhostDock = 200251, kHeartOfFire = 200451;

/// Keeps what the world map tells the modules that come after it.
class WorldMapJourney : public BothBuildsJourney {
 protected:
  void openChart(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    player.click("worldmap");
    player.waitUntil("the islands", [this] { return island(kPalmIsland)->visible(); });
  }

  /// An island's key is a number, which the driver would take for an index.
  rt::Ref<rt::Node> island(int mapID) {
    return player.waitFor("wmapline").cast<rt::Container>()->getChildByName(std::to_string(mapID));
  }

  void sailTo(int mapID) {
    player.click(island(mapID));
    player.waitFor("entrance");
  }

  void openStageList(int mapID, rt::Size screen = {1250, 650}) {
    openChart(screen);
    sailTo(mapID);
    player.click("storyMode.enter");
    player.waitForText("【第1话】");
  }

  void enterFirstStage(int mapID, rt::Size screen) {
    openStageList(mapID, screen);
    player.click("goFight.1");
    waitForStage();
  }

  void waitForStage() {
    player.waitUntil("a monster", [] { return rt::stage()->mouseChildren() && !monsters().empty(); });
  }

  /// Enters the instance of a place on the chart at the given stage with as many groups beaten, listening for the ends
  /// of its fights from the start.
  rt::Ref<Overheard> enterInstance(rt::Size screen, int mapID, int stageID, int beaten) {
    server.prepare([=](sandbox::Player& visitor) {
      visitor.state<Voyage>().runs[mapID] = {.stageId = stageID, .beaten = beaten};
    });
    auto ends = rt::make<Overheard>();  // one for each app
    ends->listen(fight::FightNote::PLAYBACK_END);
    openChart(screen);
    sailTo(mapID);
    player.click("transcriptFB");
    player.click("enter_repeat");
    waitForStage();
    return ends;
  }

  /// Follows the go arrow into the next wave of an instance, lets its fight play out and leaves the result for the
  /// stage.
  void playTheNextWave(const rt::Ref<Overheard>& ends, rt::Size screen, const std::string& shots) {
    const std::size_t fights = ends->count(fight::FightNote::PLAYBACK_END);
    followTheArrowIntoTheNextGroup(shots);
    ASSERT_TRUE(SceneUtils::gameSceneInstance()->isFightState);
    player.waitUntil(
        "the fight's end", [&] { return ends->count(fight::FightNote::PLAYBACK_END) > fights; }, 60s);
    player.wait(3s);
    player.clickAt({screen.width / 2.0, screen.height * 0.3});
    player.waitUntil("the stage again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
  }

  /// Taps the ground ahead, again and again.
  void walkUntil(const std::string& what, const std::function<bool()>& there) {
    // The mouse build's task tracer may stand over the ground ahead; the player folds it first.
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    for (int taps = 0; taps < 20 && !there(); ++taps) {
      const double ahead = std::min(SceneUtils::currentPlayer()->x() + 200, kPortalX);
      // Along the captain's own line, on which the monsters and the portal stand.
      player.clickAt(groundAt(ahead, SceneUtils::currentPlayer()->y()));
      player.wait(700ms);
    }
    ASSERT_TRUE(there()) << "never reached " << what;
  }

  /// Presses the go arrow, walk after walk, until the captain meets the next group; before each press no monster that
  /// stands waiting, nor its name, lies under the arrow or under the buttons at the right edge above it. Gives how many
  /// presses it took.
  int followTheArrowIntoTheNextGroup(const std::string& shots) {
    const auto scene = SceneUtils::gameSceneInstance();
    const auto captain = SceneUtils::currentPlayer();
    int presses = 0;
    for (int press = 1; press <= 12 && !scene->isFightState; ++press) {
      untilTheCaptainStands(player);
      if (scene->isFightState) break;
      rt::Rect arrow;
      player.waitUntil("the go arrow", [&] { return !(arrow = search::drawnBoxOf(scene->go)).isEmpty(); });
      std::vector<std::pair<std::string, rt::Rect>> edge{{"the arrow", arrow}};
      for (const char* key : {"SetSp.Set", "current_MapName"}) {
        if (player.sees(key)) edge.emplace_back(key, search::drawnBoxOf(player.find(key)));
      }
      for (const auto& group : monsters()) {
        for (const auto& monster : group->getMonsterInstanceList()) {
          // One that comes at him is on its way in, over the edge it comes from; one that wanders about its group's
          // place waits there, and is measured wherever its wander may take it.
          if (comesAtTheCaptain(monster)) continue;
          const auto figure = monster->character();
          const rt::Rect drawn = acrossItsWander(
              group, monster, figure->unitMC->globalBounds().united(figure->playerName->globalBounds()));
          for (const auto& [what, box] : edge) {
            const rt::Rect both = drawn.intersection(box);
            EXPECT_FALSE(both.width >= 3 && both.height >= 3)
                << figure->playerName->text() << " at " << drawn.x << "," << drawn.y << " " << drawn.width << "x"
                << drawn.height << " under " << what << " before press " << press;
          }
        }
      }
      player.screenshot(fmt::format("{}-{}", shots, press));
      const double from = captain->x();
      player.clickAt({arrow.x + arrow.width / 2, arrow.y + arrow.height / 2});
      presses = press;
      player.waitUntil("the captain to walk on", [&] { return captain->x() > from + 20 || scene->isFightState; });
    }
    EXPECT_TRUE(scene->isFightState) << "the arrow never led into the next group";
    return presses;
  }

  /// Whether the monster runs at the captain, as one does once he has come within its enmity's reach and 100 more.
  static bool comesAtTheCaptain(const rt::Ref<Monster>& monster) {
    return monster->hitTestDistance(SceneUtils::currentPlayer(), monster->enmityScope + 100);
  }

  void touchMonster() {
    const auto before = server.countReceived(kFightRequest);
    walkUntil("the monster", [&] { return server.countReceived(kFightRequest) > before; });
  }

  /// Walks into the monster ahead, the next fight that `ends` hears of, and leaves its result by a press in the
  /// upper middle of the screen.
  void fightNextOfThisApp(const rt::Ref<Overheard>& ends, rt::Size screen) {
    const std::size_t before = ends->count(fight::FightNote::PLAYBACK_END);
    touchMonster();
    player.waitUntil(
        "the fight's end", [&] { return ends->count(fight::FightNote::PLAYBACK_END) > before; }, 60s);
    player.wait(3s);
    player.clickAt({screen.width / 2.0, screen.height * 0.3});
    player.waitUntil("the stage again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
  }

  void leaveResult() {
    player.waitUntil(
        "the fight's end", [this] { return heard->count(fight::FightNote::PLAYBACK_END) > fightsWatched; }, 60s);
    ++fightsWatched;
    player.wait(3s);
    player.clickAt({625, 200});
    player.waitUntil("the stage again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
  }

  void fightMonster() {
    heard->listen(fight::FightNote::PLAYBACK_END);
    touchMonster();
    leaveResult();
  }

  void openBox() {
    player.waitFor("stageclear.box");
    player.wait(2600ms);
    player.click("stageclear.box");
  }

  void expectEnemyTipsOnTheScreen(rt::Size screen);
  void expectNoCaptainThroughTheClear(rt::Size screen);

  /// Before the player has walked on, every monster stands whole on the screen left of the arrow that urges the player
  /// on, its name with it, wherever about its group's place it wanders; after, the next ones wait beyond the screen's
  /// right edge, where the arrow points.
  void expectInSightLeftOfTheArrowOrBeyond(rt::Size screen, bool walkedOn) {
    const auto arrow = SceneUtils::gameSceneInstance()->go;
    ASSERT_TRUE(arrow->visible() && arrow->isOnStage());
    const rt::Rect urging = arrow->globalBounds();
    for (const auto& group : monsters()) {
      for (const auto& monster : group->getMonsterInstanceList()) {
        const auto figure = monster->character();
        ASSERT_TRUE(figure->playerName && figure->unitMC);
        // A group that wanders walks its monster to the circle of its scope about the group's place.
        const rt::Rect drawn =
            acrossItsWander(group, monster, figure->unitMC->globalBounds().united(figure->playerName->globalBounds()));
        const std::string name = figure->playerName->text();
        if (walkedOn && drawn.x >= screen.width) continue;  // beyond the edge, ahead of the player
        EXPECT_FALSE(walkedOn) << name << " may wander in to " << drawn.x << " before the player has walked on";
        EXPECT_GE(drawn.x, 0) << name;
        EXPECT_LE(drawn.right(), urging.x)
            << name << " wanders under the arrow at " << urging.x << " (to " << drawn.right() << ")";
        EXPECT_GE(drawn.y, 0) << name;
        EXPECT_LE(drawn.bottom(), screen.height) << name;
      }
    }
  }

  /// Has the chart's guide point at that stage: the card that its arrow stands on, and the card's fight button.
  std::pair<rt::Ref<rt::Container>, rt::Ref<rt::Node>> guideToTheStage(int mapID, int stageID) {
    WorldmapUtils::addGuideToStory(mapID, stageID);
    player.waitForText("当前任务关卡");
    player.wait(1500ms);
    const auto cell = PlotHelper::getInstance()->guideCarrier("story");
    rt::Ref<rt::Node> fight;
    for (const auto& button : player.findAll("goFight")) {
      if (cell && button->isWithin(*cell)) fight = button;
    }
    return {cell, fight};
  }

  /// The play button of the stage that the list names so.
  rt::Ref<rt::Node> playButtonOf(std::string_view stageName) {
    for (const auto& name : player.findAll("nameTxt")) {
      if (search::textsIn(name) != std::vector<std::string>{std::string(stageName)}) continue;
      for (rt::Ref<rt::Node> entry = name->parent(); entry; entry = entry->parent()) {
        for (const auto& shown : search::shownFrom(entry)) {
          if (shown->name() == "goFight") return shown;
        }
      }
    }
    return nullptr;
  }

  Character& character() { return server.player().state<Character>(); }
  Voyage& voyage() { return server.player().state<Voyage>(); }
  static std::vector<rt::Ref<Monsters>> monsters() { return SceneUtils::sceneRole()->getAllMonster(); }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
  std::size_t fightsWatched = 0;
};

TEST_P(WorldMapJourney, AStoryStageEndsWithItsBoxAndOpensTheNext) {
  openChart();
  EXPECT_THAT(server.received(10122), Words(0, 0, 5000));
  player.wait(1s);
  screenshot("worldmap-chart");
  sailTo(kVolcano);
  player.waitForText("海歌塞琳");
  player.wait(500ms);
  // A recruit is priced in favour, as the tavern prices him: beside the favour's heart.
  const auto priceIcon = player.find("comCard.favourIcon");
  ASSERT_TRUE(priceIcon);
  EXPECT_GT(player.shareOf(priceIcon->globalBounds(), 0xFF7AA8, 48), 0.2);
  screenshot("worldmap-entrance");
  player.click("storyMode.enter");
  player.waitForText("熔岩栈道");
  EXPECT_FALSE(player.seesText("【第3话】"));

  const auto chapterRequests = server.countReceived(10164);
  const double giftGold = role()->giftGold();
  const int roasts = GoodsVO::getInstance()->numberById(2002), rums = GoodsVO::getInstance()->numberById(2001);
  player.click("goFight.1");
  waitForStage();
  screenshot("worldmap-stage");
  if (isTouch()) {
    EXPECT_TRUE(player.sees("minchat.maxchat")) << "the stage shows the chat box";
  }
  fightMonster();
  EXPECT_THAT(server.received(kFightRequest), Words(_, sandbox::Player::kCharacterId, kLavaPath, 1));
  fightMonster();
  EXPECT_THAT(server.received(kFightRequest), Words(_, _, kLavaPath, 2));

  player.waitFor("stageclear.box");
  player.wait(2600ms);
  screenshot("worldmap-box");
  EXPECT_FALSE(isTouch() && player.sees("minchat.maxchat")) << "the touch chat box under the clear window";
  player.click("stageclear.box");
  player.waitForText("沙银 X 3000");
  player.wait(1200ms);
  screenshot("worldmap-rewards");
  EXPECT_TRUE(player.seesText("朗姆酒 X 2"));
  EXPECT_EQ(role()->giftGold(), giftGold);

  // The veteran's first win of the lava walk: its prompt sends him home, and the chart lists the crater next.
  player.waitFor("returnbtn");
  EXPECT_TRUE(player.seesText("熔岩栈道")) << "the prompt names the stage won";
  EXPECT_EQ(WorldmapUtils::getTGCount(kLavaPath), 1);
  EXPECT_EQ(server.countReceived(10164), chapterRequests);
  // Everything was applied, and once.
  EXPECT_EQ(role()->silver(), character().silver);
  EXPECT_EQ(role()->giftGold(), character().giftGold);
  EXPECT_EQ(role()->vigour(), character().vigour);
  EXPECT_EQ(GoodsVO::getInstance()->numberById(2002), roasts + 2);
  EXPECT_EQ(GoodsVO::getInstance()->numberById(2001), rums + 2);

  player.click("returnbtn");
  player.waitUntil("the town", [] { return SceneUtils::gameScene()->sceneInfo()->Scene_ID == 1; });
  EXPECT_EQ(StageUtils::stageID(), 0);
  player.waitUntil("the town's transition", [] { return rt::stage()->mouseChildren(); });
  player.wait(1s);
  player.click("worldmap");
  sailTo(kVolcano);
  player.click("storyMode.enter");
  player.waitForText("火山口决战");
  player.wait(1200ms);
  screenshot("worldmap-next-stage");
}

// The volcano's chapter has three stages, of which the veteran has opened two: the third's place shows its lock, and
// the four places after it, where no stage will ever open, show none.
TEST_P(WorldMapJourney, AShortChaptersListLocksOnlyThePlacesOfItsStagesToCome) {
  openStageList(kVolcano);
  int open = 0, locked = 0;
  for (const auto& card : player.findAll("roundFight")) {
    const auto toggle = card.cast<ToggleButton>();
    if (toggle && toggle->visible()) ++(toggle->disabled() ? locked : open);
  }
  EXPECT_EQ(open, 2);
  EXPECT_EQ(locked, 1);
}

// The guide's arrow at the fourth stage of the island points at that stage's fight button at every size, over no
// control of the card before it and not over the stage's name, and leaves the card inside the list's view.
TEST_P(WorldMapJourney, TheArrowAtALaterStageHidesNoOtherStagesFight) {
  server.prepare([](sandbox::Player& visitor) {
    auto& clears = visitor.state<Voyage>().clears;
    std::erase_if(clears, [](const auto& clear) { return clear.first > kFourthBeachStage && clear.first < 200150; });
    clears[kFourthBeachStage] = 0;
    // The plots of the stages after it have not been played either: the chart's captain sails to the fourth.
    std::erase_if(visitor.state<sandbox::Character>().flags,
                  [](int flag) { return flag >= kFifthBeachStagesFlag && flag <= kLastBeachStagesFlag; });
  });
  onEachScreen(RectangleUtil::kDesignSizes, [&](const rt::Size screen) {
    player.logIn(GetParam(), screen);
    player.waitForTown();
    const auto [cell, fight] = guideToTheStage(kPalmIsland, kFourthBeachStage);
    ASSERT_TRUE(cell && fight);
    CaptainsRoad::expectTheStageArrowOn(fight);
    CaptainsRoad::expectTheMarkersOnTheChart(cell, fight);
    player.screenshot(fmt::format("stage-arrow-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
  });
}

// The chapter's chart under the stage list runs its course under the chapter's cards only: on the skull reef's list of
// four it stops under the fourth card, and no stop lies on the bare parchment beyond it.
TEST_P(WorldMapJourney, TheChartsCourseStopsUnderTheChaptersLastCard) {
  for (const rt::Size screen : {rt::Size{960, 640}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 960) restart();
    openStageList(kSkullReef, screen);
    player.wait(2s);  // the chart has come in
    const auto holder = PlotHelper::getInstance()->worldSenceGoods.bgComp.lock();
    ASSERT_TRUE(holder && holder->numChildren());
    const rt::Rect chart = holder->getChildAt(0)->globalBounds();
    double lastCard = 0, firstMiddle = chart.right();
    for (const auto& card : player.findAll("roundFight")) {
      if (!card->visible() || !card->isOnStage()) continue;
      const rt::Rect box = card->globalBounds();
      lastCard = std::max(lastCard, box.right());
      firstMiddle = std::min(firstMiddle, box.x + box.width / 2);
    }
    ASSERT_GT(lastCard, 0);
    // The course's red, faint over the parchment, and at its stops a dot of it.
    const auto reddish = [&](double x, double y) {
      const std::uint32_t pixel = player.pixelAt({x, y});
      const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF;
      return r - g > 26;
    };
    const auto stopsIn = [&](double from, double to) {
      int stops = 0;
      for (double x = from; x < to; x += 2) {
        for (double y = chart.y + chart.height * 0.86; y < chart.y + chart.height * 0.91; y += 2) {
          if (reddish(x, y)) {
            ++stops;
            break;
          }
        }
      }
      return stops;
    };
    EXPECT_GT(stopsIn(firstMiddle - 8, firstMiddle + 8), 0) << "no course under the first card";
    EXPECT_EQ(stopsIn(lastCard + 10, chart.right() - 40), 0) << "the course runs on past the last card at " << lastCard;
    player.screenshot(fmt::format("reef-course-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
  }
}

TEST_P(WorldMapJourney, AfterARefusalAndADefeatTheSameMonsterIsFoughtAgain) {
  openStageList(kVolcano);
  player.click("goFight.1");
  waitForStage();

  server.replaceNextReply(kFightRequest, sandbox::Player::head().u32(13));
  touchMonster();
  player.waitForText("其他错误13");
  player.wait(2s);
  EXPECT_EQ(server.countReceived(kFightRequest), 1u);

  voyage().defeatsToCome = 1;
  fightMonster();
  EXPECT_LT(SceneUtils::currentPlayer()->x(), 250);
  fightMonster();
  EXPECT_THAT(server.received(kFightRequest), Words(_, _, kLavaPath, 1));
  EXPECT_EQ(StageUtils::getMonsterData()->Monster_Order, 2);

  // The stage can be given up.
  player.click("worldmap");
  player.click("gb");
  player.waitUntil("the town", [] { return SceneUtils::gameScene()->sceneInfo()->Scene_ID == 1; });
  EXPECT_TRUE(monsters().empty());
}

TEST_P(WorldMapJourney, AnInstanceIsResumedFoughtThroughItsPortalAndReset) {
  server.prepare(
      [](sandbox::Player& visitor) { visitor.state<Voyage>().runs[kPalmIsland] = {.stageId = kSeaCave, .beaten = 1}; });
  openChart();
  sailTo(kPalmIsland);
  player.click("transcriptFB");
  player.waitForText("1/3");
  player.wait(500ms);
  screenshot("worldmap-instance");
  EXPECT_FALSE(player.find("diffrent")->mouseEnabled());

  player.click("enter_repeat");
  waitForStage();
  fightMonster();
  EXPECT_THAT(server.received(kFightRequest), Words(_, _, kSeaCave, 2));
  EXPECT_TRUE(monsters().empty());
  walkUntil("the next wave", [] { return !monsters().empty(); });
  fightMonster();
  openBox();

  player.waitForText("3/3");
  EXPECT_FALSE(player.sees("enter_repeat"));
  player.click("repeatMode.refresh");
  player.waitForText("0/3");
  EXPECT_EQ(player.textOf("enter_Number"), "1 / 3");
  player.click("diffrent");
  player.waitForText("0/4");
}

/// An instance fought idly for a monster and left resumes at its next monster, the wave's second group, which waits
/// along the beach out of sight: on every screen the go arrow's first walk from where the captain enters meets it.
TEST_P(WorldMapJourney, AnInstanceResumedAfterIdleFightingMeetsItsNextMonsterOnTheArrowsFirstWalk) {
  constexpr int kIdleEnd = 10147;
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    server.prepare([](sandbox::Player& visitor) {
      visitor.state<Voyage>().runs[kPalmIsland] = {.stageId = kSeaCave, .beaten = 0};
    });
    openChart(screen);
    sailTo(kPalmIsland);
    startTheInstancesIdleFighting(player);
    // The first monster's fight is listed; the idle window's close stops an instance's run at once, without a
    // question, and the player comes back to the chart, where he opens the island's instance again.
    player.waitForText("第 1 波怪战斗", 200s);
    player.click("close");
    player.waitForRequest(kIdleEnd);
    player.waitUntilGone("enterView");
    player.waitUntil("the entrance's count or the bare chart",
                     [&] { return player.seesText("1/3") || !player.sees("transcriptFB"); });
    if (!player.seesText("1/3")) {
      sailTo(kPalmIsland);
      player.wait(1s);
      if (!player.seesText("1/3")) player.click("transcriptFB");
    }
    player.waitForText("1/3");
    player.click("enter_repeat");
    waitForStage();
    ASSERT_EQ(StageUtils::getMonsterData()->Monster_Order, 2);
    const std::string shots =
        fmt::format("instance-resumed-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height);
    EXPECT_EQ(followTheArrowIntoTheNextGroup(shots), 1) << "presses of the arrow before the next monster";
  });
}

TEST_P(WorldMapJourney, ALaterResetIsPaidForAfterAQuestion) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<Voyage>().runs[kSkullReef] = {.resets = 1, .stageId = kGhostDock, .beaten = 2};
  });
  openChart();
  sailTo(kSkullReef);
  player.click("transcriptFB");
  player.click("repeatMode.refresh");
  player.waitForText("副本免费重置次数为 0 ，需要花费 50 金币，才能重置!");
  EXPECT_EQ(server.countReceived(10275), 0u);
  player.click(AlertBox::instance()->okBtn());
  player.waitForText("2 / 3");

  // The mode is kept from island to island, but for one without an instance.
  player.click("entrance.close");
  sailTo(kMistyBay);
  EXPECT_TRUE(player.sees("storyMode"));
  EXPECT_FALSE(player.find("transcriptFB")->mouseEnabled());
}

TEST_P(WorldMapJourney, TheStageListPagesChecksVigourAndHandsOverToIdleFighting) {
  openChart();
  sailTo(kPalmIsland);
  player.click("pageBox.rightarrow");
  player.waitForText("火药桶托比");
  player.click("storyMode.enter");
  player.waitForText("【第9话】");
  player.wait(1500ms);
  screenshot("worldmap-stage-list");
  player.click("allRound.leftarrow");
  player.wait(1s);
  EXPECT_FALSE(player.seesText("【第9话】"));

  role()->vigour = 4;
  player.click("goFight.0");
  player.waitForText("活力值不足，进入失败");
  role()->vigour = 5;
  heard->listen(WorldmapNote::ON_HOOK_PANEL_SHOW);
  player.click("autoFight.0");
  EXPECT_EQ(heard->last(WorldmapNote::ON_HOOK_PANEL_SHOW).cast<OnHookDataVO>()->GetStageID(), 200101);
  EXPECT_FALSE(player.sees("fightExt"));
  player.waitFor("enterView.startBtn");
  player.click("close");
  player.waitUntilGone("enterView.startBtn");

  player.click(island(1));
  player.waitUntilGone("wmapline");
  player.waitUntil("the town", [] { return SceneUtils::gameScene()->sceneInfo()->Scene_ID == 1; });
}

/// A dot stands for one card's step, and an arrow turns a whole view: with nine stages and seven cards to a view the
/// three dots are the start, one card on and the end. The arrows reach only the ends, and a drag by a card lights the
/// middle dot, on the small screens too.
TEST_P(WorldMapJourney, TheStageListsDotsFollowTheArrowsAndADragByACard) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's stage list has no dots";
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    openChart(screen);
    sailTo(kPalmIsland);
    player.click("storyMode.enter");
    player.waitForText("【第9话】");
    player.wait(1500ms);  // until the list stands still
    const auto list = StoryPanelProxy::getInstance()->LP();
    const auto dots = [&] {
      const auto holder = list->parent();
      for (int i = 0; i < holder->numChildren(); ++i) {
        if (const auto found = holder->getChildAt(i).as<PagePoint>()) return found;
      }
      throw rt::Error("the stage list shows no dots");
    }();
    ASSERT_EQ(dots->numChildren(), 3);
    EXPECT_EQ(dots->getCurrent(), 2) << "the list opens at the newest stage";
    player.click("allRound.leftarrow");
    player.wait(1s);
    EXPECT_EQ(dots->getCurrent(), 0);
    const rt::Rect cards = list->globalBounds();
    const double pitch = list->getAllItem().at(1)->x() - list->getAllItem().at(0)->x();
    const rt::Point from{cards.x + cards.width / 2, cards.y + 60};
    player.dragFrom(from, {from.x - pitch, from.y});
    player.wait(1s);
    EXPECT_EQ(dots->getCurrent(), 1);
    EXPECT_FALSE(player.seesText("【第1话】")) << "one card on";
    EXPECT_TRUE(player.seesText("【第8话】")) << "one card on";
    player.click("allRound.rightarrow");
    player.wait(1s);
    EXPECT_EQ(dots->getCurrent(), 2);
  }
}

TEST_P(WorldMapJourney, OnTheLargeScreenTheChartIsDrawnLargerAndItsIslandsSpreadOverIt) {
  player.logIn(GetParam(), {1920, 1080});
  player.click("worldmap");
  player.waitUntil("the islands", [this] { return island(kPalmIsland)->visible(); });
  const rt::Rect harbour = island(1)->getBounds(rt::stage()), volcano = island(kVolcano)->getBounds(rt::stage());
  // 1.6 times the small screen's islands and the distances between them.
  EXPECT_GE(harbour.width, 180 * 1.6 - 2);
  EXPECT_GE(volcano.x - harbour.x, (720 - 160) * 1.6 - 2);
  EXPECT_GE(harbour.x, 0);
  EXPECT_LE(volcano.x + volcano.width, 1920);
  screenshot("worldmap-large-chart");
  sailTo(kPalmIsland);
  // The chapter's partners' portraits grow with their cards too, to half their width.
  player.waitUntil("the partners' portraits", [this] { return !player.picturesBeside("headimage", "bName").empty(); });
  for (const auto& [portrait, name] : player.picturesBeside("headimage", "bName")) {
    EXPECT_GE(portrait.width, name.width * 0.5)
        << "a portrait " << portrait.width << " wide over a name " << name.width;
    EXPECT_LE(portrait.bottom(), name.y + 2) << "the portrait over its name";
  }
  player.click("storyMode.enter");
  player.waitUntil("the stages", [this] { return player.seesText("话】"); });
  player.wait(1500ms);  // until the list stands still
  // Each stage's picture grows with its card, to three quarters of its width, clear of its name.
  int pictures = 0;
  for (const auto& name : player.findAll("nameTxt")) {
    if (search::textsIn(name).empty()) continue;
    const auto cell = name->parent();
    const auto head = cell->getChildByName("head"), card = cell->getChildByName("roundFight");
    ASSERT_TRUE(head && card);
    const rt::Rect picture = head->globalBounds(), around = card->globalBounds(), above = name->globalBounds();
    ++pictures;
    EXPECT_GE(picture.width, around.width * 0.7) << "a picture " << picture.width << " wide in a card " << around.width;
    EXPECT_NEAR(picture.x + picture.width / 2, around.x + around.width / 2, 2);
    EXPECT_FALSE(picture.intersects(above)) << "the picture over the name " << search::textsIn(name).front();
  }
  EXPECT_GT(pictures, 0);
  // The page dots stand below the cards, on the window's paper rather than its frame.
  const auto panel = player.find("fightExt").as<rt::Container>();
  ASSERT_TRUE(panel && panel->getChildByName("bg"));
  const rt::Rect window = panel->getChildByName("bg")->globalBounds();
  int dots = 0;
  for (const auto& node : search::shownFrom(player.find("fightExt"))) {
    const auto row = node.as<PagePoint>();
    for (int n = 0; row && n < row->numChildren(); ++n, ++dots) {
      const rt::Rect dot = row->getChildAt(n)->globalBounds();
      EXPECT_LE(dot.bottom(), window.bottom() - 20)
          << "a page dot at " << dot.y << " on the frame, which ends at " << window.bottom();
      for (const auto& card : player.findAll("roundFight")) {
        EXPECT_FALSE(dot.intersects(card->globalBounds())) << "a page dot at " << dot.y << " on a card";
      }
    }
  }
  EXPECT_EQ(dots > 0, isTouch()) << "the mouse build's stage list has no dots";
  // The chapter's title ribbon on the window's top edge grows with the window, higher than its close, as it stands on
  // the smaller screens.
  const auto title = player.find("fightExt.compuntitles").cast<rt::Container>();
  player.waitUntil("the chapter's title", [&] { return title->numChildren() > 0 && title->height() > 0; });
  EXPECT_GT(title->globalBounds().height, player.find("fightExt.close")->globalBounds().height)
      << "a ribbon " << title->globalBounds().height << " high";
  screenshot("worldmap-large-stages");
}

/// The chart's title stands on the bare chart at every size. On a low screen the island's stages and the idle fighting
/// over them reach up to it: it goes while they stand over it, so that no piece of its ribbon lies on their edge.
TEST_P(WorldMapJourney, TheChartsTitleShowsOnTheBareChartAndNeverOnAWindowsEdge) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}}) {
    const std::string at = fmt::format("{}x{}", screen.width, screen.height);
    SCOPED_TRACE(at);
    if (!std::exchange(first, false)) restart();
    openChart(screen);
    player.waitUntil("the chart's title", [&] { return player.sees("chartTitle"); });
    const rt::Rect title = player.find("chartTitle")->globalBounds();
    EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(title));
    screenshot("worldmap-title-" + at);
    const auto expectClearOf = [&](std::string_view what, const rt::Ref<rt::Node>& window) {
      player.wait(1s);
      const rt::Rect box = window->globalBounds();
      EXPECT_FALSE(player.sees("chartTitle") && title.inflated(-2, -2).intersects(box))
          << "the chart's title at " << title.y << " to " << title.bottom() << " on " << what << " from " << box.y;
    };
    openThePalmIslandsStages(player);
    expectClearOf("the stages", player.find("fightExt"));
    screenshot("worldmap-title-stages-" + at);
    // The idle fighting of the island's first stage, from its stage list.
    player.waitForText("【第9话】");
    player.click("allRound.leftarrow");
    player.wait(1s);
    player.click("autoFight.0");
    expectClearOf("idle fighting", player.waitFor("enterView.startBtn")->parent()->parent());
    screenshot("worldmap-title-idle-" + at);
  }
}

/// The chart is drawn for a screen wider than most: its compass rose comes in from its corner as far as keeps it whole.
TEST_P(WorldMapJourney, TheChartsCompassStandsWholeOnEveryScreen) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768},
                                rt::Size{1136, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    openChart(screen);
    const rt::Rect rose = player.find("stronghold.compass")->globalBounds();
    EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(rose))
        << screen.width << "x" << screen.height << ": the compass at " << rose.x << "," << rose.y << " " << rose.width
        << "x" << rose.height;
    // Its ring, below the north's letter, lies beside the islands, not over them.
    const double scale = rose.width / 176;
    const rt::Rect ring{rose.x + 20 * scale, rose.y + 52 * scale, 136 * scale, 136 * scale};
    for (const int mapID : {1, kPalmIsland, kVolcano}) {
      EXPECT_FALSE(ring.intersects(island(mapID)->globalBounds()))
          << screen.width << "x" << screen.height << " " << mapID;
    }
    restart();
  }
}

TEST_P(WorldMapJourney, AnIslandsEntranceLeavesTheWayHomeFreeOnEveryScreen) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{1136, 640}, rt::Size{1250, 650}}) {
    if (screen.width > 800) restart();
    player.logIn(GetParam(), screen);
    goTo(player, isTouch(), Place::Chart);
    const rt::Rect close = player.find("entrance.close")->globalBounds(), home = player.find("gb")->globalBounds();
    EXPECT_FALSE(close.intersects(home)) << screen.width << "x" << screen.height << ": the close at " << close.x << ","
                                         << close.y << " over 回港 at " << home.x << "," << home.y;
    // The island's stages, as wide as the screen allows, leave it free too.
    player.click("storyMode.enter");
    player.waitUntil("the stages", [this] { return player.seesText("话】"); });
    const rt::Rect stagesClose = player.find("fightExt.close")->globalBounds();
    EXPECT_FALSE(stagesClose.intersects(home)) << screen.width << "x" << screen.height << ": the stages' close at "
                                               << stagesClose.x << "," << stagesClose.y << " over 回港";
    const rt::Rect stages = player.find("fightExt.bg")->globalBounds();
    EXPECT_FALSE(stages.intersects(home)) << screen.width << "x" << screen.height << ": the stages at " << stages.x
                                          << "," << stages.y << " over 回港 at " << home.x << "," << home.y;
    EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(stages)) << screen.width;
  }
}

TEST_P(WorldMapJourney, EveryNameInAStageStandsJustOverItsFigure) {
  // The large screen puts every name at one height over the feet and draws the figures at two and a quarter times
  // their size, so that their hats reach up to it; a beast stands as tall as a person, so that its name lies on it
  // there too.
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width > 1250) restart();
    player.logIn(GetParam(), screen);
    goTo(player, isTouch(), Place::Stage);
    waitForStage();
    player.wait(1s);
    const double most = screen.width > 1250 ? 36 : 30;
    std::vector<rt::Ref<ActorGraph>> figures{SceneUtils::currentPlayer()->character()};
    for (const auto& group : monsters()) {
      for (const auto& monster : group->getMonsterInstanceList()) figures.push_back(monster->character());
    }
    ASSERT_GT(figures.size(), 1u);
    for (const auto& figure : figures) {
      ASSERT_TRUE(figure->playerName && figure->unitMC);
      const rt::Rect name = figure->playerName->globalBounds(), drawn = figure->unitMC->globalBounds();
      const double gap = drawn.y - name.bottom();
      EXPECT_GE(gap, 0) << figure->playerName->text() << " lies on its figure";
      EXPECT_LE(gap, most) << figure->playerName->text() << " stands over its figure, at " << name.y << " over "
                           << drawn.y;
    }
  }
}

/// The monster that the player meets first stands on the screen left of the arrow that urges the player on, its name
/// with it, on every screen; the next one waits beyond the screen's right edge, where the arrow points, and comes into
/// sight as the player walks on, rather than half under the arrow and the buttons at that edge.
TEST_P(WorldMapJourney, EachMonsterStandsInSightLeftOfTheArrowOrBeyondTheScreen) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    const auto ends = rt::make<Overheard>();  // one for each app
    ends->listen(fight::FightNote::PLAYBACK_END);
    player.logIn(GetParam(), screen);
    goTo(player, isTouch(), Place::Stage);
    for (int met = 0; met < 2; ++met) {
      waitForStage();
      player.wait(1s);
      SCOPED_TRACE(fmt::format("stage {}, monster {}", StageUtils::stageID(), met + 1));
      expectInSightLeftOfTheArrowOrBeyond(screen, met > 0);
      if (met > 0) break;
      fightNextOfThisApp(ends, screen);
    }
  }
}

// On the skull reef's longer beach the camera walks on between the groups: wherever the captain comes to stand as the
// arrow walks him on, the next group, its name with it, stands clear of the settings, the map's name and the arrow at
// the screen's right edge.
TEST_P(WorldMapJourney, OnTheSkullReefTheNextGroupStandsClearOfTheRightEdgesButtons) {
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    const auto ends = rt::make<Overheard>();  // one for each app
    ends->listen(fight::FightNote::PLAYBACK_END);
    enterFirstStage(kSkullReef, screen);
    fightNextOfThisApp(ends, screen);
    SCOPED_TRACE(fmt::format("stage {}", StageUtils::stageID()));
    followTheArrowIntoTheNextGroup(fmt::format("skull-reef-{}x{}", screen.width, screen.height));
  });
}

// Once the first group has fallen, wherever the captain comes to stand as he walks on, tap by tap along the beach,
// the next group that stands waiting for him shows whole, clear of the arrow, the settings and the map's name, or
// not at all: never cut by the screen's right edge. On the palm island, on the later islands' longer beach, and in
// an instance's wave on that beach.
TEST_P(WorldMapJourney, TheNextGroupWaitsWholeInSightOrBeyondTheEdgeWhereverTheCaptainStands) {
  struct Run {
    int mapID;
    const char* stage;  // a story stage's card, or none for the island's instance
  };
  constexpr Run kRuns[] = {{kPalmIsland, "月下追击"}, {kSkullReef, "暗礁迷阵"}, {kSkullReef, nullptr}};
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    for (bool again = false; const Run& run : kRuns) {
      SCOPED_TRACE(run.stage ? run.stage : "the instance");
      if (std::exchange(again, true)) restart();
      if (!run.stage) {
        server.prepare([run](sandbox::Player& visitor) {
          visitor.state<Voyage>().runs[run.mapID] = {.stageId = kGhostDock, .beaten = 0};
        });
      }
      const auto ends = rt::make<Overheard>();  // one for each app
      ends->listen(fight::FightNote::PLAYBACK_END);
      openChart(screen);
      sailTo(run.mapID);
      if (run.stage) {
        player.click("storyMode.enter");
        player.waitUntil("the stage's card", [&] { return static_cast<bool>(playButtonOf(run.stage)); });
        // The list glides to its last cards first.
        player.wait(1500ms);
        player.click(playButtonOf(run.stage));
      } else {
        player.click("transcriptFB");
        player.click("enter_repeat");
      }
      waitForStage();
      fightNextOfThisApp(ends, screen);
      const auto scene = SceneUtils::gameSceneInstance();
      const auto captain = SceneUtils::currentPlayer();
      bool clear = true;
      for (int tap = 1; tap <= 40 && clear && !scene->isFightState; ++tap) {
        untilTheCaptainStands(player);
        std::vector<std::pair<std::string, rt::Rect>> edge{{"the arrow", search::drawnBoxOf(scene->go)}};
        for (const char* key : {"SetSp.Set", "current_MapName"}) {
          if (player.sees(key)) edge.emplace_back(key, search::drawnBoxOf(player.find(key)));
        }
        player.wait(300ms);
        for (const auto& group : monsters()) {
          for (const auto& monster : group->getMonsterInstanceList()) {
            // One that comes at him is on its way in; one that waits is measured wherever its wander may take it,
            // so that it waits beyond the edge only if even the near side of its wander lies there.
            if (scene->isFightState || comesAtTheCaptain(monster)) continue;
            const auto figure = monster->character();
            const std::string name = figure->playerName->text();
            const rt::Rect drawn = acrossItsWander(
                group, monster, figure->unitMC->globalBounds().united(figure->playerName->globalBounds()));
            const bool beyond = drawn.x >= screen.width;
            clear = clear && (beyond || drawn.right() <= screen.width);
            EXPECT_TRUE(beyond || drawn.right() <= screen.width)
                << name << " waits cut by the screen's edge at " << drawn.x << ".." << drawn.right()
                << ", the captain at " << captain->x() << " after tap " << tap;
            for (const auto& [what, box] : edge) {
              const rt::Rect both = drawn.intersection(box);
              const bool under = !beyond && both.width >= 3 && both.height >= 3;
              clear = clear && !under;
              EXPECT_FALSE(under) << name << " waits under " << what << " at " << drawn.x << "," << drawn.y
                                  << ", the captain at " << captain->x() << " after tap " << tap;
            }
          }
        }
        if (!clear) {
          player.screenshot(
              fmt::format("next-group-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
          continue;
        }
        // Along the captain's own line, a tenth of the screen at a time.
        player.clickAt(groundAt(captain->x() + screen.width / 10, captain->y()));
        player.wait(100ms);
      }
      EXPECT_TRUE(scene->isFightState || !clear) << "the captain never met the next group";
    }
  });
}

/// In both waves of an instance, normal and hard, the group after the first fallen one waits clear of the arrow and
/// of the buttons above it, and the arrow leads into it.
TEST_P(WorldMapJourney, InEveryWaveOfAnInstanceTheNextGroupStandsClearOfTheArrow) {
  struct Run {
    int mapID, stageID, beaten;
  };
  constexpr Run kRuns[] = {{kSkullReef, kGhostDock, 0}, {kPalmIsland, kSeaCave + 1, 0}, {kPalmIsland, kSeaCave + 1, 2}};
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1920, 1080}};
  bool first = true;
  for (const rt::Size screen : kScreens) {
    for (const Run& run : kRuns) {
      SCOPED_TRACE(fmt::format("{}x{}, stage {}, {} beaten", screen.width, screen.height, run.stageID, run.beaten));
      if (!std::exchange(first, false)) restart();
      const auto ends = enterInstance(screen, run.mapID, run.stageID, run.beaten);
      fightNextOfThisApp(ends, screen);
      followTheArrowIntoTheNextGroup(
          fmt::format("instance-{}-{}-{}x{}", run.stageID, run.beaten, screen.width, screen.height));
    }
  }
}

/// Once a wave of an instance has fallen, the portal to the next one shows between the captain and the go arrow, under
/// neither.
TEST_P(WorldMapJourney, AfterAnInstancesWaveThePortalStandsBetweenTheCaptainAndTheArrow) {
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    server.prepare([](sandbox::Player& visitor) {
      visitor.state<Voyage>().runs[kPalmIsland] = {.stageId = kSeaCave, .beaten = 0};
    });
    const auto ends = rt::make<Overheard>();  // one for each app
    ends->listen(fight::FightNote::PLAYBACK_END);
    openChart(screen);
    sailTo(kPalmIsland);
    player.click("transcriptFB");
    player.click("enter_repeat");
    waitForStage();
    fightNextOfThisApp(ends, screen);
    const std::size_t fights = ends->count(fight::FightNote::PLAYBACK_END);
    followTheArrowIntoTheNextGroup(fmt::format("instance-portal-{}x{}", screen.width, screen.height));
    player.waitUntil(
        "the fight's end", [&] { return ends->count(fight::FightNote::PLAYBACK_END) > fights; }, 60s);
    player.wait(3s);
    player.clickAt({screen.width / 2.0, screen.height * 0.3});
    const auto scene = SceneUtils::gameSceneInstance();
    player.waitUntil("the stage again", [&] { return !scene->isFightState; });
    rt::Rect portal, arrow;
    player.waitUntil("the portal and the arrow", [&] {
      portal = search::drawnBoxOf(scene->transferMC);
      arrow = search::drawnBoxOf(scene->go);
      return !portal.isEmpty() && !arrow.isEmpty();
    });
    player.wait(1s);
    portal = search::drawnBoxOf(scene->transferMC);
    arrow = search::drawnBoxOf(scene->go);
    player.screenshot(fmt::format("instance-portal-{}x{}", screen.width, screen.height));
    const rt::Rect captain = search::drawnBoxOf(SceneUtils::currentPlayer()->character()->unitMC);
    const std::string where =
        fmt::format("the portal at {},{} {}x{}, the captain at {},{} {}x{}, the arrow at {},{} {}x{}", portal.x,
                    portal.y, portal.width, portal.height, captain.x, captain.y, captain.width, captain.height, arrow.x,
                    arrow.y, arrow.width, arrow.height);
    EXPECT_FALSE(portal.intersects(arrow)) << where;
    EXPECT_GE(portal.x, captain.right()) << "the portal under the captain: " << where;
    EXPECT_LE(portal.right(), screen.width) << where;
  }
}

/// An instance is played through in one visit: after each won fight the go arrow leads on, into the wave's next
/// group or onto the portal to the next wave, until the last monster falls and the clear shows, on every screen.
TEST_P(WorldMapJourney, AnInstanceOfThreeMonstersIsPlayedThroughInOneVisit) {
  struct Run {
    int mapID, stageID;
    const char* name;
  };
  // Two groups and then one, and three waves of one group each.
  constexpr Run kRuns[] = {{kSkullReef, kGhostDock, "亡灵船坞"}, {kVolcano, kHeartOfFire, "熔火之心"}};
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    for (bool again = false; const Run& run : kRuns) {
      SCOPED_TRACE(run.name);
      if (std::exchange(again, true)) restart();
      const auto ends = enterInstance(screen, run.mapID, run.stageID, 0);
      ASSERT_EQ(StageUtils::stageID(), run.stageID);
      const auto entries = server.countReceived(kFightRequest);
      fightNextOfThisApp(ends, screen);
      for (int monster = 2; monster <= 3; ++monster) {
        SCOPED_TRACE(fmt::format("monster {}", monster));
        playTheNextWave(ends, screen,
                        fmt::format("instance-through-{}-{}-{}x{}", run.stageID, monster, screen.width, screen.height));
      }
      EXPECT_EQ(server.countReceived(kFightRequest), entries + 3);
      EXPECT_EQ(StageUtils::stageID(), run.stageID) << "the instance was left on the way";
      player.waitFor("stageclear.box", 30s);
    }
  });
}

/// A player who has tapped his way up the beach after an instance's wave still reaches the portal to the next wave,
/// and the wave after it, by the go arrow alone.
TEST_P(WorldMapJourney, AnInstancesPortalIsReachedByTheArrowFromHigherUpTheBeach) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 540}, {1250, 650}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    const auto ends = enterInstance(screen, kVolcano, kHeartOfFire, 0);
    fightNextOfThisApp(ends, screen);
    const auto captain = SceneUtils::currentPlayer();
    // Up the beach, 145 px above the line on which the groups stand.
    player.clickAt(groundAt(captain->x() + 60, captain->y() - 145));
    untilTheCaptainStands(player);
    ASSERT_LT(captain->y(), 900) << "the tap did not take him up the beach";
    for (int monster = 2; monster <= 3; ++monster) {
      SCOPED_TRACE(fmt::format("monster {}", monster));
      playTheNextWave(ends, screen,
                      fmt::format("instance-uphill-{}-{}-{}x{}", monster, isTouch() ? "touch" : "mouse", screen.width,
                                  screen.height));
      if (monster == 2) {
        player.clickAt(groundAt(captain->x() + 60, captain->y() - 145));
        untilTheCaptainStands(player);
      }
    }
    player.waitFor("stageclear.box", 30s);
  });
}

/// The stage that a task sends the player to is listed under the name of the task's link, and on it the player meets
/// the monster of its card: the first in sight, the next beyond the right edge once the first has fallen, on every
/// screen, where the captain comes in whole.
TEST_P(WorldMapJourney, AStageShowsTheMonstersOfItsCardUnderTheNameOfItsTasksLink) {
  struct Stage {
    int id;
    std::string_view name, monster, card;
  };
  constexpr Stage kStages[] = {{200102, "礁石滩", "赤钳蟹", "head1201"}, {200103, "墨染潮池", "紫墨乌贼", "head1203"}};
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    for (const Stage& stage : kStages) {
      SCOPED_TRACE(fmt::format("{}x{}, stage {}", screen.width, screen.height, stage.id));
      if (!std::exchange(first, false)) restart();
      const auto ends = rt::make<Overheard>();  // one for each app
      ends->listen(fight::FightNote::PLAYBACK_END);
      openChart(screen);
      sailTo(kPalmIsland);
      player.click("storyMode.enter");
      player.waitFor("allRound.roundRec");
      player.wait(1500ms);  // until the list stands still
      EXPECT_EQ(WorldmapUtils::getStageInfo(stage.id)->Picture3, stage.card);
      // The list opens at the last stage reached; the first ones lie pages to the left.
      for (int pages = 0; pages < 3 && !playButtonOf(stage.name) && player.sees("allRound.leftarrow"); ++pages) {
        player.click("allRound.leftarrow");
        player.wait(1s);
      }
      const auto play = playButtonOf(stage.name);
      ASSERT_TRUE(play) << "no stage listed as " << stage.name;
      player.click(play);
      for (int met = 0; met < 2; ++met) {
        waitForStage();
        player.wait(1s);
        ASSERT_EQ(StageUtils::stageID(), stage.id);
        SCOPED_TRACE(fmt::format("monster {}", met + 1));
        expectInSightLeftOfTheArrowOrBeyond(screen, met > 0);
        // The captain stands whole where he comes into the stage, at the screen's left, his hat's brim too.
        if (met == 0) {
          const rt::Rect captain = SceneUtils::currentPlayer()->character()->unitMC->globalBounds();
          EXPECT_GE(captain.x, 0) << "the captain cut by the screen's left edge, from " << captain.x;
        }
        for (const auto& group : monsters()) {
          for (const auto& monster : group->getMonsterInstanceList()) {
            EXPECT_EQ(monster->character()->playerName->text(), stage.monster);
          }
        }
        if (met > 0) break;
        fightNextOfThisApp(ends, screen);
      }
    }
  }
}

TEST_P(WorldMapJourney, AnAutomaticFightNeedsNoClickAndLeavesPracticeBalls) {
  openStageList(kVolcano);
  player.click("goFight.1");
  waitForStage();
  const auto scene = SceneUtils::gameSceneInstance();
  heard->listen(WorldmapNote::CURRENT_STAGE_TG);
  scene->autoFightMonser = -1;
  scene->startAutoFightMonser();
  player.waitUntil(
      "a practice ball", [&] { return scene->llEffect->length() > 0; }, 60s);
  player.wait(500ms);
  screenshot("worldmap-practice");
  EXPECT_TRUE(player.sees("trainingBox"));
  EXPECT_FALSE(isTouchBuild() && player.sees("cstName")) << "a fighter's tip where the last tap was";

  player.waitFor("stageclear.box", 90s);
  openBox();
  player.waitUntil("the story's turn", [&] { return heard->count(WorldmapNote::CURRENT_STAGE_TG) > 0; });
  EXPECT_THAT(heard->bodies(WorldmapNote::CURRENT_STAGE_TG).at(0).list(), ElementsAre(kLavaPath, kVolcano, 1));
}

/// Presses each enemy of the stage's first fight at its feet, and finds its tip whole on the screen.
void WorldMapJourney::expectEnemyTipsOnTheScreen(rt::Size screen) {
  enterFirstStage(kVolcano, screen);
  touchMonster();
  player.waitFor("jumpFight");
  player.wait(1s);
  const auto view = rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain();
  int tips = 0;
  for (int fighterID = 1; fighterID <= 200; ++fighterID) {
    const auto fighter = view->m_FightMapRoot->findFighter(fighterID);
    if (!fighter || view->m_FightMapRoot->isLeft(fighterID) || !fighter->visible()) continue;
    // A finger on the enemy's feet, the lowest point that shows its tip.
    const rt::Rect body = fighter->globalBounds();
    rt::stage()->pointerPress({body.x + body.width / 2, body.bottom() - 10});
    player.wait(100ms);
    if (const auto tip = view->m_FightTips; tip->visible()) {
      ++tips;
      const rt::Rect shown = tip->globalBounds();
      EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(shown))
          << screen.width << "x" << screen.height << ": the tip at " << shown.x << "," << shown.y << " " << shown.width
          << "x" << shown.height;
    }
    player.release();
    EXPECT_FALSE(isTouchBuild() && view->m_FightTips->visible()) << "the tip stays where the finger was lifted";
  }
  EXPECT_GT(tips, 0) << screen.width << "x" << screen.height;
}

TEST_P(WorldMapJourney, AnEnemysTipInAStageFightStaysOnTheSmallScreen) { expectEnemyTipsOnTheScreen({1250, 650}); }

TEST_P(WorldMapJourney, AnEnemysTipInAStageFightStaysOnTheLargeScreen) { expectEnemyTipsOnTheScreen({1920, 1080}); }

// The mouse build shows a monster's tip while the pointer rests on it; the fight that the monster starts takes the
// screen, and the stage's tip goes with the stage. What shows there then is the fight's own tip of the fighter under
// the pointer, beneath the fight's buttons.
TEST_P(WorldMapJourney, AMonstersTipGoesWhenItsFightBegins) {
  if (isTouch()) GTEST_SKIP() << "the touch builds show a monster's tip only while a finger holds it";
  enterFirstStage(kVolcano, {800, 480});
  const auto tips = TipsVO::getInstance()->bagTipsWin;
  ASSERT_TRUE(tips);
  const auto monster = monsters().at(0)->getMonsterInstanceList().at(0);
  const auto before = server.countReceived(kFightRequest);
  // The player points at the monster, which shows its tip, and leaves the pointer on it while the captain walks there.
  const rt::Rect body = monster->character()->globalBounds();
  player.clickAt({body.x + body.width / 2, body.y + body.height / 2});
  player.waitUntil("the tip", [&] { return tips->visible(); });
  player.waitUntil(
      "the fight", [&] { return server.countReceived(kFightRequest) > before; }, 20s);
  player.waitFor("jumpFight");
  player.wait(1s);
  EXPECT_FALSE(tips->visible()) << "the monster's tip over the fight";
}

TEST_P(WorldMapJourney, TheTrainingBoxStandsClearOfTheFightsPowerPlates) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}}) {
    if (screen.width > 800) restart();
    enterFirstStage(kVolcano, screen);
    touchMonster();
    player.waitFor("jumpFight");
    const rt::Rect box = player.waitFor("trainingBox")->globalBounds();
    for (const auto& plate : player.findAll("leftFighting.bg")) {
      const rt::Rect shown = plate->globalBounds();
      EXPECT_FALSE(box.intersects(shown))
          << screen.width << "x" << screen.height << ": the box ending at " << box.right() << "," << box.bottom()
          << " over the plate at " << shown.x << "," << shown.y;
    }
  }
}

TEST_P(WorldMapJourney, OnTheLargeScreenTheStageClearStandsUnderThePowerPlateWithItsRewardsOfOneSize) {
  enterFirstStage(kVolcano, {1920, 1080});
  for (int fight = 0; fight < 2; ++fight) fightMonster();
  player.waitFor("stageclear.box");
  player.wait(2600ms);
  const rt::Rect banner = player.waitFor("stageclear.clear")->globalBounds();
  const rt::Rect plate = player.waitFor("teamFighting.fightingFillBG")->globalBounds();
  EXPECT_FALSE(banner.intersects(plate)) << "the banner at " << banner.x << "," << banner.y
                                         << " over the plate ending at " << plate.right() << "," << plate.bottom();

  openBox();
  player.wait(1200ms);
  std::vector<double> sides;
  for (int slot = 0; slot < 4; ++slot) {
    const auto icon = player.waitFor(fmt::format("stageclear.iocnbox.{}", slot)).cast<rt::Container>();
    ASSERT_GT(icon->numChildren(), 0) << "slot " << slot;
    sides.push_back(icon->getChildAt(0)->globalBounds().height);
  }
  const auto [least, most] = std::ranges::minmax(sides);
  EXPECT_LT(most / least, 1.25) << "the coin, the experience, the goods and the gift money drawn " << least << " to "
                                << most << " high";
}

// The rewards stand on the clear's plate until they fly off to the corner; then the plate goes too, and the banner
// stands alone over the dimmed scene until the window closes, never over an empty black plate.
TEST_P(WorldMapJourney, TheStageClearsPlateLeavesWithItsRewards) {
  enterFirstStage(kVolcano, {1136, 640});
  for (int fight = 0; fight < 2; ++fight) fightMonster();
  openBox();
  player.waitForText("沙银 X 3000");
  player.wait(1200ms);
  const auto backdrop = player.waitFor("stageclear.backdrop");
  EXPECT_TRUE(backdrop->visible());
  EXPECT_DOUBLE_EQ(backdrop->alpha(), 1) << "the rewards stand on the plate";
  player.wait(2400ms);  // the rewards have flown off and faded; the window closes 4 s after the box was opened
  ASSERT_TRUE(player.sees("stageclear.clear")) << "the banner stands until the window closes";
  EXPECT_LT(backdrop->alpha(), 0.05) << "an empty plate stays after the rewards have flown off";
}

// The rise of the power that a clear brings plays in the sky, above the clear's banner: one ribbon never lies on the
// other, from the rise's burst to its flight into the head.
TEST_P(WorldMapJourney, ThePowerRiseOfAClearPlaysAboveItsBanner) {
  constexpr rt::Size kScreens[] = {{960, 640}, {1024, 768}, {1136, 640}, {1250, 650}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    const auto ends = rt::make<Overheard>();  // one for each app
    ends->listen(fight::FightNote::PLAYBACK_END);
    enterFirstStage(kVolcano, screen);
    for (int met = 0; met < 2; ++met) fightNextOfThisApp(ends, screen);
    player.waitFor("stageclear.box");
    player.wait(2600ms);  // until the banner has come in
    const rt::Rect banner = search::drawnBoxOf(player.waitFor("stageclear.clear"));
    modelHooks().showPowerRise(role()->fightTotal() + 100);
    rt::Ref<PowerMCHelp> show;
    int looks = 0;
    player.waitUntil(
        "the rise's end",
        [&] {
          for (int i = 0; i < rt::stage()->numChildren() && !show; ++i) {
            show = rt::stage()->getChildAt(i).as<PowerMCHelp>();
          }
          if (!show || !show->isOnStage()) return show && looks > 0;
          const rt::Rect drawn = search::drawnBoxOf(show);
          if (drawn.width <= 0) return false;
          if (++looks == 10) player.screenshot(fmt::format("power-rise-{}x{}", screen.width, screen.height));
          EXPECT_FALSE(drawn.intersects(banner))
              << "the rise ending at " << drawn.bottom() << " over the banner from " << banner.y;
          return false;
        },
        10s);
    EXPECT_GT(looks, 0);
  });
}

// The captain stands where the clear's rewards come out of the box: none of him shows through its backdrop.
void WorldMapJourney::expectNoCaptainThroughTheClear(rt::Size screen) {
  enterFirstStage(kVolcano, screen);
  for (int fight = 0; fight < 2; ++fight) fightMonster();
  openBox();
  player.wait(1200ms);
  const auto captain = SceneUtils::currentPlayer();
  // Within the backdrop's rounded edge.
  const rt::Rect under =
      captain->globalBounds().intersection(player.waitFor("stageclear.backdrop")->globalBounds().inflated(-16, -16));
  ASSERT_FALSE(under.isEmpty()) << "the captain stands clear of the window";
  const auto drawn = [] {
    rt::stage()->render();
    const auto screen = rt::stage()->screen();
    return std::vector<std::uint32_t>(screen->pixels().begin(), screen->pixels().end());
  };
  player.screenshot(
      fmt::format("stage-clear-rewards-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
  const std::vector<std::uint32_t> shown = drawn();
  captain->rt::Node::setVisible(false);
  const std::vector<std::uint32_t> without = drawn();
  captain->rt::Node::setVisible(true);
  const auto bitmap = rt::stage()->screen();
  const double ratio = bitmap->width() / rt::stage()->stageWidth();
  int through = 0;
  for (int y = int(under.y * ratio); y < int(under.bottom() * ratio); ++y) {
    for (int x = int(under.x * ratio); x < int(under.right() * ratio); ++x) {
      const size_t at = size_t(y) * size_t(bitmap->width()) + size_t(x);
      if ((shown[at] & 0xFFFFFF) != (without[at] & 0xFFFFFF)) ++through;
    }
  }
  EXPECT_EQ(through, 0) << "pixels of the captain show through the backdrop in " << under.x << "," << under.y << " "
                        << under.width << "x" << under.height;
}

// The clear's backdrop is solid: what of the main screen shows at its foot lies wholly under it or wholly below it, so
// that no sliver of a button or of the mouse chat's input row peeks out beneath it.
TEST_P(WorldMapJourney, TheStageClearsFootCutsThroughNothingOfTheMainScreen) {
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [this](rt::Size screen) {
    const auto ends = rt::make<Overheard>();  // one for each app
    ends->listen(fight::FightNote::PLAYBACK_END);
    enterFirstStage(kVolcano, screen);
    for (int fight = 0; fight < 2; ++fight) {
      touchMonster();
      player.waitUntil(
          "the fight's end", [&] { return ends->count(fight::FightNote::PLAYBACK_END) > std::size_t(fight); }, 60s);
      player.wait(3s);
      player.clickAt({screen.width / 2.0, screen.height * 0.3});
      player.waitUntil("the stage again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
    }
    player.waitFor("stageclear.box");
    player.wait(2600ms);
    const rt::Rect backdrop = player.waitFor("stageclear.backdrop")->globalBounds();
    // What of the mouse chat lies within the clear's backdrop lies under it.
    const auto panel = ScenePanel::instance();
    EXPECT_LT(panel->getChildIndex(panel->chatCon), panel->getChildIndex(panel->popCon)) << "the chat over the clear";
    EXPECT_TRUE(player.waitFor("stageclear.backdrop")->isWithin(*panel->popCon));
    std::vector<rt::Ref<rt::Node>> pieces;
    if (const auto row = player.find("input.inputBack")) {
      for (const auto& piece : row->parent().cast<rt::Container>()->children()) pieces.push_back(piece);
    }
    for (const auto& piece : player.findAll("renWuTask")) pieces.push_back(piece);
    for (const auto& piece : pieces) {
      if (!piece->visible()) continue;
      const rt::Rect shown = piece->globalBounds();
      if (shown.isEmpty() || !shown.intersects(backdrop)) continue;
      EXPECT_TRUE(backdrop.contains(shown))
          << screen.width << "x" << screen.height << ": " << piece->name() << " at " << shown.x << "," << shown.y
          << " to " << shown.right() << "," << shown.bottom() << " across the foot of the clear at "
          << backdrop.bottom();
    }
    player.screenshot(
        fmt::format("stage-clear-foot-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
  });
}

TEST_P(WorldMapJourney, TheCaptainShowsNowhereThroughTheStageClearUnderItsRewards) {
  expectNoCaptainThroughTheClear({960, 640});
}

TEST_P(WorldMapJourney, TheCaptainShowsNowhereThroughTheStageClearOfTheUsualScreen) {
  expectNoCaptainThroughTheClear({1250, 650});
}

class NewcomersVoyage : public WorldMapJourney {};
class VeteransVoyage : public WorldMapJourney {};

TEST_F(NewcomersVoyage, TheTownsPortalLeadsToTheFirstStage) {
  // The story of the first stage is another journey's.
  server.prepare([](sandbox::Player& visitor) { visitor.state<Character>().seeTheStory(visitor); });
  player.logIn(Scenario::NewAccount);
  player.click("startGame");
  player.waitForTown();
  walkUntil("the chart", [this] { return player.sees("wmapline"); });
  player.waitUntil("the first island", [this] { return island(kPalmIsland)->visible(); });
  EXPECT_FALSE(island(kSkullReef)->visible());
  player.screenshot("worldmap-newcomer");

  sailTo(kPalmIsland);
  player.click("storyMode.enter");
  player.click("autoFight");
  player.waitForText("未通关的关卡，不允许挂机");
  player.click("goFight");
  waitForStage();
  fightMonster();
  openBox();
  player.waitForText("礁石滩");
}

// A new captain's list holds one stage and six places for the stages to come, which are not open yet: each shows its
// lock, where it stood a bare grey card.
TEST_F(NewcomersVoyage, TheStagesNotOpenYetShowTheirLock) {
  server.prepare([](sandbox::Player& visitor) { visitor.state<Character>().seeTheStory(visitor); });
  player.logIn(Scenario::NewAccount);
  player.click("startGame");
  player.waitForTown();
  player.click("worldmap");
  sailTo(kPalmIsland);
  player.click("storyMode.enter");
  player.waitForText("【第1话】");
  player.wait(1500ms);
  int locked = 0;
  for (const auto& card : player.findAll("roundFight")) {
    const auto toggle = card.cast<ToggleButton>();
    if (!toggle || !toggle->disabled()) continue;
    ++locked;
    const rt::Rect drawn = card->globalBounds();
    EXPECT_LT(player.plainShare(drawn), 0.95) << "a bare card at " << drawn.x << "," << drawn.y;
  }
  EXPECT_EQ(locked, 6);
  player.screenshot("worldmap-newcomer-locked-stages");
}

TEST_F(VeteransVoyage, ATasksLinkSailsToItsStageOrInstance) {
  player.logIn(Scenario::Veteran, {800, 480});
  WorldmapUtils::addGuideToStory(kVolcano, kLavaPath);
  player.waitForText("熔岩栈道");
  EXPECT_EQ(role()->mapID(), kVolcano);
  player.wait(1s);
  player.screenshot("worldmap-stage-list-small");

  rt::sendNotification("Automatic_Search_SceneMap",
                       rt::ValueMap{{"type", 4}, {"value", kGhostDock}, {"mapID", kSkullReef}});
  player.waitForText("0/3");
  EXPECT_EQ(role()->mapID(), kSkullReef);
  player.screenshot("worldmap-instance-small");
}

TEST_F(VeteransVoyage, AHardRunInProgressFixesTheDifficultyAndIsCountedByIt) {
  // As many are beaten as the normal instance has in all.
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<Voyage>().runs[kPalmIsland] = {.stageId = kSeaCave + 1, .beaten = 3};
  });
  player.logIn(Scenario::Veteran);
  rt::sendNotification("show", rt::ValueMap{{"mapID", kPalmIsland}, {"type", 2}}, "world_map");
  player.waitForText("3/4");
  EXPECT_FALSE(player.find("tipInfo.normal")->mouseEnabled());
  player.click("enter_repeat");
  waitForStage();
  EXPECT_EQ(StageUtils::getMonsterData()->Monster_Order, 4);
}

TEST_F(VeteransVoyage, AnInstancesProgressSkipsNoMonsterOfAnotherStage) {
  server.prepare(
      [](sandbox::Player& visitor) { visitor.state<Voyage>().runs[kPalmIsland] = {.stageId = kSeaCave, .beaten = 1}; });
  player.logIn(Scenario::Veteran);
  rt::sendNotification("show", rt::ValueMap{{"mapID", kPalmIsland}, {"type", 2}}, "world_map");
  player.waitForText("1/3");

  // Straight to a stage list, past the story tab that would unselect the instance.
  rt::sendNotification("show", rt::ValueMap{{"mapID", kVolcano}, {"type", 1}}, "world_map");
  player.click("goFight.1");
  waitForStage();
  EXPECT_EQ(StageUtils::getMonsterData()->Monster_Order, 1);
}

TEST_F(NewcomersVoyage, RewardsOpenStagesAndConditionsBarThem) {
  player.logIn(Scenario::NewAccount);
  player.click("startGame");
  player.waitForTown();
  player.click("worldmap");
  player.waitUntil("the first island", [this] { return island(kPalmIsland)->visible(); });
  EXPECT_EQ(WorldmapUtils::checkEnterStage(200403).msg, "需要等级12");
  EXPECT_EQ(WorldmapUtils::checkEnterStage(200401).msg, "需要通过关卡 亡者的宝藏");

  for (const int stage : {200204, kGhostDock, 200204}) WorldmapUtils::addStage(stage);
  rt::sendNotification("reset_worldmap");
  EXPECT_TRUE(island(kSkullReef)->visible());
  EXPECT_THAT(WorldmapUtils::searchMap(kSkullReef)->levelArray, ElementsAre(200204));
  EXPECT_THAT(WorldmapUtils::getMapTranID(kSkullReef), ElementsAre(kGhostDock));
  EXPECT_FALSE(WorldmapUtils::checkEnterStage(200401).result);
  WorldmapUtils::setTGCount(200204);
  EXPECT_TRUE(WorldmapUtils::checkEnterStage(200401).result);

  rt::sendNotification("get_fight_repeat", "4294967301");
  player.waitForRequest(10277);
  EXPECT_THAT(server.received(10277), Words(0, 5, 1));
}

/// A captain of the tenth level, greeted by the seven seas, whose greeting leads to the skull reef's stories: home
/// again, the chart's own button opens the chart with its islands to sail to, not an empty list of the open sea.
TEST_P(WorldMapJourney, HomeFromAGreetingTheChartsButtonOpensTheIslandsNotAnEmptyList) {
  server.prepare(&CaptainsRoad::atTheTenthLevel);
  CaptainsRoad road(player);
  road.greetedAndHome(isTouch(), isTouch() ? rt::Size{1136, 640} : rt::Size{960, 640});
  const auto window = WorldmapUtils::state()->worldmapWin.lock();
  player.click("worldmap");
  player.waitUntil(
      "the islands", [this] { return island(kSkullReef)->visible(); }, 60s);
  player.wait(6s);
  player.screenshot(fmt::format("chart-button-at-ten-{}", isTouch() ? "touch" : "mouse"));
  EXPECT_FALSE(window->spp->visible()) << "an empty stage list over the chart";
  sailTo(kSkullReef);
}

/// A captain of the tenth level, greeted by the seven seas: the smith's guide opens the chart on the skull reef's
/// stories, its arrow on the stage of the task under way, where it opened the palm island's, every stage there won and
/// none marked.
TEST_P(WorldMapJourney, TheGreetingsGuideOpensTheStoriesOfTheTaskUnderWay) {
  server.prepare(&CaptainsRoad::atTheTenthLevel);
  CaptainsRoad road(player);
  road.greeted(isTouch(), isTouch() ? rt::Size{1136, 640} : rt::Size{960, 640});
  player.waitUntil("the arrow on a stage", [] { return bool(CaptainsRoad::guidedStage()); });
  EXPECT_EQ(role()->mapID(), kSkullReef);
  EXPECT_THAT(search::textsIn(CaptainsRoad::guidedStage()), testing::Contains(testing::HasSubstr("颅岩洞口")));
  player.wait(2s);  // the list has faded in
  // The mouse build's marker of the captain stands over the same stage's card, the reef's first two being won; the
  // touch builds draw no markers.
  const auto cell = CaptainsRoad::guidedStage();
  ASSERT_TRUE(cell);
  rt::Ref<rt::Node> fight;
  for (const auto& button : player.findAll("goFight")) {
    if (button->isWithin(*cell)) fight = button;
  }
  ASSERT_TRUE(fight);
  EXPECT_EQ(WorldmapUtils::getTGCount(kSecondReefStage), 1);
  const auto chart = PlotHelper::getInstance()->worldSenceGoods.parent.lock();
  ASSERT_TRUE(chart);
  EXPECT_EQ(static_cast<bool>(chart->getChildByName("{1}")), !isTouch()) << "the captain's marker";
  CaptainsRoad::expectTheMarkersOnTheChart(cell, fight);
  player.screenshot(fmt::format("greeting-guide-{}", isTouch() ? "touch" : "mouse"));
}

/// The training tip that the guide shows as the veteran enters the game stays open into an instance: as each comes in,
/// the tip leaves its place's title clear, and the captain and the first monster with their names, wherever the
/// monster wanders, in both builds on every screen.
TEST_P(WorldMapJourney, TheTrainingTipLeavesAnInstancesTitleAndItsFiguresClear) {
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    for (const auto& [map, stage] : {std::pair{kPalmIsland, kSeaCave}, std::pair{kSkullReef, kGhostDock}}) {
      SCOPED_TRACE(fmt::format("{}x{}, stage {}", screen.width, screen.height, stage));
      if (!std::exchange(first, false)) restart();
      server.prepare([map, stage](sandbox::Player& visitor) {
        visitor.state<sandbox::Character>().flags.insert({302, 304, 308});
        visitor.state<Voyage>().runs[map] = {.stageId = stage, .beaten = 0};
      });
      openChart(screen);
      sailTo(map);
      player.click("transcriptFB");
      player.click("enter_repeat");
      waitForStage();
      player.waitForText("历练值已经够点亮下一个历练点了，去点亮它吧。");
      const rt::Rect tip = search::drawnBoxOf(player.find("poptipbg"));
      std::vector<std::pair<std::string, rt::Rect>> sights;
      for (const auto& node : search::shownFrom(SceneUtils::gameScene())) {
        if (node.is<SceneTitle>() && node->globalBounds().width > 0)
          sights.emplace_back("the title", node->globalBounds());
      }
      ASSERT_EQ(sights.size(), 1U) << "no place's title";
      for (const auto& sight : sightsOfTheScene(Wander::kAcrossIt)) {
        if (sight.first == "a monster" || sight.first == "the captain") sights.push_back(sight);
      }
      for (const auto& [what, box] : sights) {
        EXPECT_FALSE(tip.intersects(box))
            << what << " at " << box.x << "," << box.y << " to " << box.right() << "," << box.bottom()
            << " under the tip at " << tip.x << "," << tip.y << " to " << tip.right() << "," << tip.bottom();
      }
      player.screenshot(
          fmt::format("training-tip-{}-{}x{}-{}", stage, screen.width, screen.height, isTouch() ? "touch" : "mouse"));
    }
  }
}

PLAY_IN_BOTH_BUILDS(WorldMapJourney);

}  // namespace
}  // namespace kesra::test

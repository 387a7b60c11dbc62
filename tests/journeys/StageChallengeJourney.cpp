#include <fmt/format.h>

#include <utility>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/display/MovieClip.h"
#include "journeys/FoldedMenu.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightNote.h"
#include "modules/passingthrough/model/ChallengeTables.h"
#include "modules/passingthrough/model/PassingThroughNote.h"
#include "modules/passingthrough/model/PassingThroughProxy.h"
#include "res/animation/MovieClipLoader.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Challenge.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/picture/TFImage.h"
#include "world/effect/GO.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"

namespace kesra::test {
namespace {

using sandbox::Challenge;
using sandbox::Player;

constexpr int kChapterProgress = 10307, kStageClears = 10308, kResetStages = 10309;

/// The veteran's third stage of chapter 3002 is next; its second has been cleared today.
class StageChallengeJourney : public BothBuildsJourney {
 protected:
  void enterTown(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    heard->listen({fight::FightNote::PLAYBACK_END, MainType::SHOW});
  }

  void open() {
    clickInSecondBar(player, isTouch(), "tiaoZhanBtnSp.tiaoZhanBtn", "riChangLei");
    waitForPage();
  }

  void waitForPage() {
    player.waitFor("neiRong.firstKill.lookFight");
    player.wait(1500ms);
  }

  void walkToTheOpponent() {
    player.click("neiRong.tiaoZhanBtn");
    player.wait(3s);
    player.clickAt(SceneUtils::sceneRole()->localToGlobal({760, 900}));
  }

  void watchFight() {
    const std::size_t ends = heard->count(fight::FightNote::PLAYBACK_END);
    player.waitUntil(
        "the fight's end", [&] { return heard->count(fight::FightNote::PLAYBACK_END) > ends; }, 90s);
    player.wait(1100ms);
    player.clickAt({60, 200});
    waitForPage();
  }

  std::vector<rt::Point> opponents() {
    std::vector<rt::Point> stands;
    for (const auto& child : player.waitFor("neiRong").cast<rt::Container>()->children()) {
      if (child.is<MovieClipLoader>()) stands.push_back(child->position());
    }
    return stands;
  }

  static passingthrough::PassingThroughVO& state() {
    return *rt::facade().retrieveProxy<passingthrough::PassingThroughProxy>()->m_Data;
  }
  static double purse() { return role()->gold() + role()->giftGold(); }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

PLAY_IN_BOTH_BUILDS(StageChallengeJourney);

/// The column that opened the window stands folded away behind the fight: the first press on the replay's result goes
/// back to the window, and folds the column with nothing else.
TEST_P(StageChallengeJourney, TheFirstPressOnAReplaysResultGoesBack) {
  enterTown({800, 480});
  open();
  player.click("bestKill.lookFight");
  player.waitForRequest(10277);
  player.waitUntil(
      "the fight's end", [&] { return heard->count(fight::FightNote::PLAYBACK_END) == 1; }, 90s);
  player.wait(1100ms);
  player.clickAt({400, 300});
  player.waitUntil("the fight to close",
                   [] { return !rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain(); });
  waitForPage();
}

TEST_P(StageChallengeJourney, AStageIsWonResetFoughtAgainAndReplayed) {
  enterTown();
  open();
  EXPECT_EQ(server.countReceived(kChapterProgress), 3);
  EXPECT_THAT(server.received(kStageClears), Words(0, 300203));
  EXPECT_THAT(opponents(), testing::ElementsAre(rt::Point{300, 300}, rt::Point{460, 300}));
  // Before the player has cleared it, the best clear is a rival's, named with its replay.
  player.waitFor("bestKill.lookFight");
  EXPECT_EQ(player.textOf("bestKill.nameText"), "白帆罗兰");
  // The chapter's three drops, and no picture of the chapter before in the fourth slot.
  int drops = 0;
  for (const auto& slot : player.findAll("neiRong.itemIcon")) {
    if (slot->visible() && slot.cast<rt::Container>()->numChildren() > 0) ++drops;
  }
  EXPECT_EQ(drops, 3);
  player.hover("firstKill.baoXiang");
  player.wait(500ms);
  screenshot("challenge-page");

  const int vigour = role()->vigour();
  walkToTheOpponent();
  watchFight();
  EXPECT_EQ(state().m_CurrSelectedStageID, 300204) << "a win leads on";
  EXPECT_EQ(role()->vigour(), vigour - 5);
  EXPECT_EQ(role()->mapID(), 1);

  player.click("tiaozhan.2");
  player.waitUntil("the player's best clear", [&] { return player.textOf("bestKill.nameText") == role()->roleName(); });
  EXPECT_FALSE(player.sees("neiRong.tiaoZhanBtn"));
  const double before = purse();
  player.click("resetBtn");
  player.waitForText("你确定要花费20金币来重置本关吗？");
  player.wait(1s);
  screenshot("challenge-reset");
  player.click("okBtn");
  player.waitForText("重置成功");
  EXPECT_THAT(server.received(kResetStages), Words(0, 0, 3002, 1, 1, 300203));
  EXPECT_EQ(purse(), before - 20);
  EXPECT_TRUE(player.sees("neiRong.tiaoZhanBtn"));
  player.wait(1s);

  walkToTheOpponent();
  watchFight();
  EXPECT_EQ(state().m_CurrSelectedStageID, 300203) << "a stage that was reset today stays selected";

  player.click("firstKill.lookFight");
  player.waitForRequest(10277);
  EXPECT_EQ(server.received(10277), Body().u32(0).u64(9'000'300'203));
  player.wait(4s);
  screenshot("challenge-replay");
  watchFight();
  EXPECT_EQ(state().m_CurrSelectedStageID, 300203);

  player.click("close");
  player.wait(1s);
  screenshot("challenge-home");
  EXPECT_FALSE(role()->displayList->containsKey("3406"));
  EXPECT_FALSE(census().contains("kesra::passingthrough::PassingThroughWnd"));
}

TEST_P(StageChallengeJourney, ALostStageStaysSelectedAndIsFoughtAgain) {
  server.prepare([](Player& p) { p.state<Challenge>().defeatsToCome = 1; });
  enterTown();
  open();
  walkToTheOpponent();
  watchFight();
  EXPECT_EQ(state().m_CurrSelectedStageID, 300203);
  EXPECT_EQ(role()->mapID(), 1);

  walkToTheOpponent();
  watchFight();
  EXPECT_EQ(state().m_CurrSelectedStageID, 300204);
}

TEST_P(StageChallengeJourney, AResetWithoutItsOwnCostRowHasNoPriceAndARefusedOneChangesNothing) {
  enterTown();
  open();
  EXPECT_EQ(rt::toInt(passingthrough::ChallengeTables::resetCostRow(2)["Price"]), 50);
  EXPECT_FALSE(passingthrough::ChallengeTables::resetCostRow(9999)) << "no row of any cost system has that number";

  const double before = purse();
  const std::map<int, std::string> refusals{
      {2, "角色不存在"}, {3, "今日重置次数已用完"}, {4, "未知错误"}, {5, "您的货币不足"}};
  for (const auto& [result, text] : refusals) {
    server.push(20309, Player::head().u32(3002, 1, 1, 300202, result).u64(0, 0, 0));
    player.waitForText(text);
  }
  EXPECT_EQ(purse(), before);
  EXPECT_TRUE(state().progress()->awaitsReset(300202));
}

TEST_P(StageChallengeJourney, TheLastStageTurnsThePageAndAChapterIsResetAtOnce) {
  server.prepare([](Player& p) {
    for (const int stageId : {300203, 300204}) p.state<Challenge>().clear(p, stageId);
    p.state<Challenge>().stages[300202].resets = 1;  // Its next costs 50.
    p.state<Challenge>().stages[300203].resets = 2;  // It has none left.
  });
  enterTown();
  open();
  EXPECT_FALSE(player.sees("xiaYiZhangBtn"));
  walkToTheOpponent();
  watchFight();
  EXPECT_EQ(state().chapterID(), 3003);
  EXPECT_EQ(state().m_CurrSelectedStageID, 300301);
  screenshot("challenge-night");

  player.click("shangYiZhangBtn");
  const auto oldPage = player.find("neiRong").cast<rt::Container>()->children().back().cast<rt::Picture>();
  player.wait(100ms);
  EXPECT_GT(oldPage->y(), player.find("tiaozhan")->y());
  screenshot("challenge-turn");
  player.wait(500ms);
  EXPECT_FALSE(oldPage->bitmap());

  player.click("tiaozhan.2");
  isTouch() ? player.press("resetBtn") : player.hover("resetBtn");
  player.waitForText("今日本关重置次数已用完。");
  if (isTouch()) player.release();
  player.click("resetBtn");
  EXPECT_FALSE(player.seesText("温馨提示"));
  player.click("allReset");
  player.waitForText("你确定要花费90金币来重置本章节吗？");
  player.click("okBtn");
  player.waitUntilGone("allReset");
  EXPECT_THAT(server.received(kResetStages), Words(0, 0, 3002, 2, 5, 300201, 300202, 300203, 300204, 300205));
  EXPECT_THAT(state().progress()->currPassedStageList, testing::ElementsAre(300203));

  server.player().state<Challenge>().stages[300203] = {.clears = 1};
  server.push(30250);
  player.waitFor("neiRong.tiaoZhanBtn");
}

// Turning to the chapter before, the old page's picture slides down over the new cards and fades a tenth on each
// frame; the check looks at the cards on each of those frames, where the stage names lie under the old page's names
// and frames, and once the old page is gone.
TEST_P(StageChallengeJourney, TheStageNamesAreLookedAtOnEachFrameOfAPageTurn) {
  enterTown();
  open();
  player.click("shangYiZhangBtn");
  const auto oldPage = player.find("neiRong").cast<rt::Container>()->children().back().cast<rt::Picture>();
  for (int step = 0; step < 60 && oldPage->bitmap(); ++step) {
    player.checkLayout();
    player.wait(17ms);
  }
  EXPECT_FALSE(oldPage->bitmap()) << "the old page is gone within a second";
  player.checkLayout();
}

TEST_P(StageChallengeJourney, WhatIsRefusedLeavesThePageAsItWas) {
  server.prepare([](Player& p) {
    auto& character = p.state<sandbox::Character>();
    character.level = character.partners.front().level = 47;
  });
  enterTown();
  open();
  EXPECT_EQ(state().m_CurrSelectedStageID, 300202) << "the furthest stage that the level allows";
  player.click("tiaozhan.2");
  player.wait(500ms);
  server.forgetRequests();
  player.click("tiaozhan.2");  // Selected already.
  player.click("tiaozhan.3");  // Not open.

  player.click("neiRong.tiaoZhanBtn");
  player.waitForText("需要等级48");
  role()->level = 48;
  role()->vigour = 4;
  player.click("neiRong.tiaoZhanBtn");
  player.waitForText("活力值不足");
  role()->gold = 10;
  role()->giftGold = 9;
  player.click("allReset");
  player.waitForText("您的货币不足");
  EXPECT_EQ(server.countReceived(kStageClears) + server.countReceived(kResetStages) + server.countReceived(10122), 0);

  role()->vigour = 5;
  server.player().state<sandbox::Character>().vigour = 0;
  walkToTheOpponent();
  waitForPage();
  EXPECT_EQ(server.countReceived(10000), 1);
  EXPECT_EQ(state().m_CurrSelectedStageID, 300203);
  EXPECT_EQ(role()->mapID(), 1);
}

TEST_P(StageChallengeJourney, ThePageShowsWithoutItsBackgroundAndLinksToOtherPlayers) {
  server.failFile("images/conquer/background/beach.png.dat");
  server.failFile("images/conquer/background/dusk.png.dat");
  expectFault("conquer/background");
  enterTown();
  open();

  heard->clear();
  player.click("tiaozhan.0");
  player.waitFor("bestKill.lookFight");
  player.click("bestKill.nameText");
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::INTERACITON), 0u) << "the player's own name";

  const Body summary = Body().u32(77, 1002).sized(Body().text("<b>海盗")).u32(80, 0, 3, 1, 0, 0, 0);
  server.push(20308, Body().u32(0, 300201, 0, 1).append(summary).u64(5));
  player.waitForText("<b>海盗");
  player.click("firstKill.nameText");
  EXPECT_EQ(rt::toInt(heard->last(MainType::SHOW, MainType::INTERACITON)["id"]), 77);
  player.click("lookWeapon");
  EXPECT_GT(heard->count(MainType::SHOW, MainType::TREASURE), 0u);
}

TEST_P(StageChallengeJourney, AfterTheFightThePlayerIsBackAtTheTownsHomePointAwayFromTheTownspeople) {
  enterTown({1920, 1080});
  open();
  walkToTheOpponent();
  watchFight();
  player.click("close");
  player.wait(2s);
  const auto me = SceneUtils::currentPlayer();
  EXPECT_EQ(me->position(), (rt::Point{760, 900})) << "the town's home point";
  EXPECT_EQ(me->getInitPoint(), (rt::Point{760, 900}));
  screenshot("challenge-home-large");
}

TEST_P(StageChallengeJourney, TheLargeScreenHasItsOwnStandsAndReopeningAsksForNothing) {
  enterTown({1920, 1080});
  open();
  if (isTouch()) {
    EXPECT_THAT(opponents(), testing::ElementsAre(rt::Point{1100, 600}, rt::Point{1260, 600}));
  }
  screenshot("challenge-large");

  player.click("tiaozhan.1");
  player.click("close");
  open();
  EXPECT_EQ(server.countReceived(kChapterProgress), 3);
  EXPECT_EQ(state().m_CurrSelectedStageID, 300202);

  rt::sendNotification(passingthrough::PassingThroughNote::OPEN);
  waitForPage();
  EXPECT_EQ(census().at("kesra::passingthrough::PassingThroughWnd"), 1) << "the window that was replaced is freed";
}

/// Each stage's card holds its opponent's portrait inside its frame, above its caption, at every scale the window is
/// drawn at.
TEST_P(StageChallengeJourney, EachCardHoldsItsPortraitAboveItsCaptionOnEveryScreen) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    open();
    const auto frames = player.findAll("neiRong.tiaozhan.guanKaImage");
    const auto portraits = player.findAll("neiRong.tiaozhan.iconHead");
    const auto captions = player.findAll("neiRong.tiaozhan.diJiGuanTxt");
    ASSERT_EQ(portraits.size(), 5u);
    ASSERT_EQ(frames.size(), 5u);
    ASSERT_EQ(captions.size(), 5u);
    int drawn = 0;
    for (std::size_t i = 0; i < portraits.size(); ++i) {
      const rt::Rect face = portraits[i]->globalBounds();
      if (face.width <= 0) continue;
      ++drawn;
      const rt::Rect frame = frames[i]->globalBounds();
      EXPECT_GE(face.x, frame.x) << "card " << i;
      EXPECT_LE(face.right(), frame.right()) << "card " << i;
      EXPECT_GE(face.y, frame.y) << "card " << i;
      EXPECT_LE(face.bottom(), frame.bottom()) << "card " << i;
      EXPECT_LE(face.bottom(), captions[i]->globalBounds().y) << "card " << i;
    }
    EXPECT_EQ(drawn, 3) << "the three open stages show their opponents";
  }
}

/// The opponent that a challenge puts on the shore stands in sight left of the arrow that urges the player on, its
/// name with it, on every screen, rather than half under the arrow and the buttons at the screen's right edge.
TEST_P(StageChallengeJourney, TheOpponentStandsInSightLeftOfTheArrowOnEveryScreen) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    open();
    player.click("neiRong.tiaoZhanBtn");
    player.waitUntil("the opponent",
                     [] { return rt::stage()->mouseChildren() && !SceneUtils::sceneRole()->getAllMonster().empty(); });
    player.wait(1s);
    const auto arrow = SceneUtils::gameSceneInstance()->go;
    ASSERT_TRUE(arrow->visible() && arrow->isOnStage());
    for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
      for (const auto& monster : group->getMonsterInstanceList()) {
        const auto figure = monster->character();
        const rt::Rect drawn = figure->unitMC->globalBounds().united(figure->playerName->globalBounds());
        EXPECT_GE(drawn.x, 0);
        EXPECT_LE(drawn.right(), arrow->globalBounds().x) << figure->playerName->text() << " stands under the arrow";
        EXPECT_GE(drawn.y, 0);
        EXPECT_LE(drawn.bottom(), screen.height);
      }
    }
  }
}

}  // namespace
}  // namespace kesra::test

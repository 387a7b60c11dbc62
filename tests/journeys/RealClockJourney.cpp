#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "BroadcastPlate.h"
#include "CaptainsRoad.h"
#include "FoldedMenu.h"
#include "Places.h"
#include "data/model/MainType.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/LayOut.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/chat/view/components/text/SpriteRenderer.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "modules/consume/view/ConsumeMediator.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/IslandWarSide.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/LoadingWnd.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "modules/qelactivity/view/mediators/QelActivityMediator.h"
#include "modules/script/view/ScriptPlotWin.h"
#include "modules/turnplate/view/component/TurnPlatePanel.h"
#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "modules/turnplate/view/mediators/TurnPlateMediator.h"
#include "res/animation/MovieClipLoader.h"
#include "runtime/codec/ImageWorker.h"
#include "runtime/display/Node.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Quiz.h"
#include "sandbox/server/features/SignIn.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/TimedEvents.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/show/BackgroundHelp.h"
#include "ui/story/PlotHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"
#include "world/effect/GO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/actor/BaseRole.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/NPC.h"
#include "world/scene/role/TransferMC.h"

namespace kesra::test {
namespace {

namespace FightNote = fight::FightNote;

/// The main road as a player meets it: the clock never waits, and pictures, files and replies come when they come.
/// Nothing here sleeps; every step waits for what the player would wait for.
class RealClockJourney : public BothBuildsJourney {
 protected:
  RealClockJourney() { runOnWallClock(); }

  static rt::Rect wholeScreen() { return {0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()}; }

  void enterStage() {
    player.click("worldmap");
    // An island's key is a number, which the driver would take for an index.
    player.click(player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2001"));
    player.waitFor("storyMode.enter");
    player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
    screenshot("real-4-chart");
    player.click("storyMode.enter");
    player.waitFor("goFight");
    screenshot("real-5-stages");
    pressTheFirstStageOnceTheListStandsStill();
  }

  /// Into the world boss's scene from the second bar, and on at the boss until its fight has begun.
  void fightTheWorldBoss() {
    clickInSecondBar(player, isTouch(), "worldBoss");
    player.waitForText("81234/100000");
    player.waitUntil("the boss", [] { return !SceneUtils::sceneRole()->getAllMonster().empty(); });
    const auto boss = SceneUtils::sceneRole()->getAllMonster().at(0)->getMonsterInstanceList().at(0);
    player.clickAtUntil(
        [&] { return search::openPointOf(boss).value_or(search::middleOf(boss)); }, "the fight",
        [] { return rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain() != nullptr; });
  }

  /// The stage list glides to the newest stage's page as it opens; a press on a card still moving misses its button,
  /// as a finger's would, so the player presses once the list has come to rest.
  void pressTheFirstStageOnceTheListStandsStill() {
    const auto button = player.waitFor("goFight");
    std::optional<rt::Rect> last;
    player.waitUntil("the stage list to stand still", [&] {
      const rt::Rect now = button->globalBounds();
      return std::exchange(last, now) == now;
    });
    player.click("goFight");
  }

  /// The roster by the touch builds' partner button or, the mouse build's bar having no room for it, by the bag's
  /// partner pact. Its layouts are asked for while each picture takes `decoding` to decode.
  void openTheRoster(std::chrono::milliseconds decoding = {}) {
    constexpr int kPact = 2109;
    if (isTouch()) {
      if (decoding.count() > 0) rt::setDecodingDelay(decoding);
      player.click("companionSp.companion");
    } else {
      player.click("mybagSp.mybag");
      player.waitFor("mybag.close_1");
      for (const auto& tab : player.findAll("baglabel.labelbtn")) {
        player.click(tab);
        if (iconOfItem(kPact)) break;
      }
      player.waitUntil("the pact's icon", [] { return bool(iconOfItem(kPact)); });
      player.click(iconOfItem(kPact));
      const auto menu = player.waitFor("menuLKBTN");
      if (decoding.count() > 0) rt::setDecodingDelay(decoding);
      player.click(menu);
    }
    player.waitFor("myxinfobg.close");
  }

  /// The roster opened while every picture takes 1.5 s to decode, at 火药桶托比.
  void openTheRosterOnASlowMachine() {
    player.logIn(GetParam());
    openTheRoster(1500ms);
    player.click(player.findAll("labelpartner.package").at(4));
  }

  /// Walks to the stage's next monster until its fight begins.
  void walkIntoTheNextMonster() {
    player.waitUntil("a monster",
                     [] { return rt::stage()->mouseChildren() && !SceneUtils::sceneRole()->getAllMonster().empty(); });
    const auto monster = SceneUtils::sceneRole()->getAllMonster().front();
    // Step by step over the ground, which no window covers there.
    const auto towardsIt = [&] {
      const double x = std::min(SceneUtils::currentPlayer()->x() + kStride, monster->x());
      return SceneUtils::sceneRole()->localToGlobal({x, monster->y()});
    };
    // The mouse build's task tracer may stand over the monster; the player folds it first.
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    player.clickAtUntil(towardsIt, "the fight", [&] { return player.sees("leftFighting"); });
  }

  /// Walks to the stage's next monster and watches the fight, whose field must be there from its first frames on;
  /// with `lateField` it may come later, as it arrives, and must come then.
  void fightTheNextMonster(int fight, bool lateField = false) {
    const std::size_t loaded = heard->count(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE);
    walkIntoTheNextMonster();
    player.waitUntil(
        "the fight's files", [&] { return heard->count(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE) > loaded; }, 60s);
    // The loading's black screen fades out over half a second; a machine slowed down by the sanitizers may need
    // twice that to draw it.
    if (lateField) {
      player.waitUntilDrawn(wholeScreen(), kMostBlack);
    } else {
      player.waitUntilDrawn(wholeScreen(), kMostBlack, 2s);
      expectFieldFor(kFirstFrames);
    }
    screenshot(fmt::format("{}-6-fight{}", lateField ? "late" : "real", fight));

    const std::size_t ended = heard->count(FightNote::PLAYBACK_END);
    player.waitUntil(
        "the fight's end", [&] { return heard->count(FightNote::PLAYBACK_END) > ended; }, 60s);
    player.waitFor("winOrLost");
    screenshot(fmt::format("{}-7-result{}", lateField ? "late" : "real", fight));
    player.clickAtUntil(
        [] {
          return rt::Point{60, 200};
        },
        "the stage again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
  }

  /// Frame by frame, as the player sees them; a skill's black backdrop does not count.
  void expectFieldFor(int count) {
    for (int frame = 0; frame < count; ++frame) {
      if (!player.sees("blackBG")) {
        ASSERT_LE(player.blackShare(wholeScreen()), kMostBlack) << "frame " << frame << " of the fight";
      }
      frames();
    }
  }

  void openTheBoxAndGoHome() {
    const auto box = player.waitFor("stageclear.box");
    player.clickAtUntil([&] { return search::middleOf(box); }, "the box's rewards",
                        [&] { return player.seesText("沙银 X"); });
    screenshot("real-8-box");
    player.click("gb");
    player.waitUntil("the town", [] { return SceneUtils::gameScene()->sceneInfo()->Scene_ID == 1; });
  }

  /// The dialog waits for its portrait, however long that takes.
  void talkToTheSmith() {
    constexpr int kSmith = 10102;
    player.click(SceneUtils::sceneRole()->searchNPC(kSmith));
    player.waitFor("npcDialog.talkText");
    const auto portrait = player.find("npcDialog.dialogueImage").cast<rt::Container>();
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->numChildren(), 1);
    EXPECT_TRUE(player.sees("intensifyBtn"));
    screenshot("real-3-npc");
    player.click("npcDialog.close");
    player.waitUntilGone("npcDialog.talkText");
  }

  /// Until the window that holds the widget has faded in: the widget and all that holds it are wholly opaque.
  /// Opens a window from the main bar. The touch bar turns like a wheel and glides on after the drag, so its button
  /// is pressed where it stands until `shown` appears.
  void openFromMainBar(std::string_view key, double dragTo, const std::string& what, std::string_view shown) {
    if (!isTouch()) return player.click(key);
    player.dragFrom({1000, 615}, {dragTo, 615});
    const auto button = player.waitFor(key);
    player.clickAtUntil([&] { return button->localToGlobal({30, 30}); }, what, [&] { return player.sees(shown); });
  }

  void waitForTheWindowOf(const rt::Ref<rt::Node>& widget) {
    player.waitUntil("the window to fade in", [&] {
      for (rt::Ref<rt::Node> node = widget; node; node = node->parent()) {
        if (node->alpha() < 1) return false;
      }
      return true;
    });
  }

  /// A veteran is greeted by the activities, whose tabs and pictures come when they come.
  void meetTheActivities() {
    waitForTheWindowOf(player.waitFor("leftLabel"));
    player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
    screenshot("real-3-activities");
    player.closeActivities();
  }

  /// What the steps of `keepWatchingUntilTheTown` are called where they fail.
  struct WatchWords {
    const char* scene;
    const char* seenThere;
    const char* inTheTown;
  };

  /// After a fight on an event's scene, watches the chain tracker's card until the task lists that the fight's end asks
  /// for have come and a while after: it must not have shown; then goes home by the scene's way out, where it shows.
  void keepWatchingUntilTheTown(int asked, const std::function<bool()>& watch, const bool& seen,
                                const WatchWords& words) {
    player.waitUntil(
        "the task lists", [&] { return watch() || server.countReceived(10057) > asked; }, 30s);
    const auto until = std::chrono::steady_clock::now() + 2s;
    player.waitUntil(words.scene, [&] { return watch() || std::chrono::steady_clock::now() > until; });
    EXPECT_FALSE(seen) << words.seenThere;
    player.clickAtUntil([this] { return search::middleOf(player.waitFor("bossWin.collTime.getOut")); }, "the way home",
                        [this] { return !player.sees("bossWin.collTime.getOut"); });
    player.waitUntil(words.inTheTown, [&] { return player.seesText("强化一次武器"); });
  }

  /// Signs the guild up for its battle on the guild home's 遭遇战 tab and lets the clock bring the battle under way.
  void signUpAndRunTheGuildBattle() {
    player.click("joinguild.labenButten.encounterwar");
    player.waitUntil("the sign-up request", [&] { return server.countReceived(10222) > 0; });
    player.click("joinguild.encounterWar.listRanking.bigRedBtn");
    player.waitUntil("the sign-up", [&] { return server.countReceived(10225) == 1; });
    for (int phase = 0; phase < 2; ++phase) {
      server.player().announce("guildBattleNext");
      player.wait(500ms);
    }
    player.waitForText("正在进行中");
  }

  /// The gift packs and the VIP gift, from the menu's buttons.
  void openTheGiftWindows() {
    const auto clickActivityButton = [&](std::string_view key) {
      if (isTouch() && !player.sees(key)) player.click("huoDongLei");
      player.click(key);
    };
    clickActivityButton("giftBagBtn");
    const auto code = player.waitFor("numberCode");
    player.waitForText("新手礼包");
    waitForTheWindowOf(code);
    player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
    screenshot("real-3-gifts");
    player.click(code->parent()->getChildByName("close"));
    player.waitUntilGone("numberCode");

    clickActivityButton("advanceVip");
    player.waitForText("第1天");
    waitForTheWindowOf(player.waitFor("panelTip"));
    player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
    screenshot("real-3-vip");
    player.click("panelTip.okBtn");
    player.waitUntilGone("panelTip.okBtn");
    closeTheVipBoard(player);
  }

  void openStageChallenge(std::string_view shot = "real") {
    clickInDailyColumn(player, "tiaoZhanBtnSp.tiaoZhanBtn");
    player.waitFor("neiRong.firstKill.lookFight");
    player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
    // The cells, the stage's names and its opponents come after the page; each is drawn when it arrives, and the
    // opponents wait beyond the right edge, behind the record plates, until their clips are there to walk in.
    player.waitUntil("the stage's pictures and opponents", [this] {
      const auto shows = [this](const std::string& key) {
        const auto holder = player.find(key).as<rt::Container>();
        return holder && holder->numChildren() > 0;
      };
      std::vector<rt::Ref<MovieClipLoader>> opponents;
      for (const auto& child : player.find("neiRong").cast<rt::Container>()->children()) {
        if (const auto figure = child.as<MovieClipLoader>()) opponents.push_back(figure);
      }
      const auto names = player.findAll("nameTxtImage");
      return shows("tiaozhan.0.headIconBg") && shows("tiaozhan.0.iconHead") &&
             std::ranges::any_of(
                 names, [](const auto& name) { return name.template as<rt::Container>()->numChildren() > 0; }) &&
             !opponents.empty() &&
             std::ranges::all_of(opponents, [](const auto& figure) { return figure->currPlayingMovieKey() == "wait"; });
    });
    screenshot(std::string(shot) + "-3-challenge");
    // The window opens on the chapter before and turns to the current one, whose drops fill three of the four slots;
    // a picture of the chapter before that comes after the turn stays out of the emptied fourth.
    const auto drops = [this] {
      return std::ranges::count_if(player.findAll("neiRong.itemIcon"), [](const rt::Ref<rt::Node>& slot) {
        return slot->visible() && slot.cast<rt::Container>()->getChildByName("icon");
      });
    };
    player.waitUntil("the chapter's drops", [&] { return drops() >= 3; });
    player.wait(kLateEnough);
    EXPECT_EQ(drops(), 3);
    player.click("close");
    player.waitUntilGone("neiRong");
  }

  /// The title of the first tab that shows one.
  static rt::Ref<rt::Node> firstTitle() {
    const auto list = rt::facade()
                          .retrieveMediator(qelactivity::QelActivityMediator::NAME)
                          ->viewComponent()
                          .cast<qelactivity::QelActivityPanel>()
                          ->wnd();
    for (std::size_t row = 0; row < list->m_ActTypeList.size(); ++row) {
      for (const auto& titles : list->m_leftLabel_everyLabel_wonderfulable) {
        if (titles.at(row)->visible()) return titles[row];
      }
    }
    return nullptr;
  }

  /// An event's end comes as a push; the bar grows, and its note shows once the layout and its art have come.
  void watchTheBar() {
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.waitForText("世界BOSS开启");
    server.push(30040, Body().u32(0, sandbox::Events::kClosed));
    player.waitForText("【活动】今日世界BOSS战已结束！");
    player.waitUntilDrawn(player.find("sysProclamation")->globalBounds());
    screenshot("real-9-bar");
  }

  static constexpr double kMostBlack = 0.3;
  /// A screen still loading is all black; a drawn one may hold dark wells (the chat's, the task tracer's, the bars').
  static constexpr double kDrawnAtMostBlack = 0.2;
  /// Longer than any picture takes on its way, even under the slow decoding of the late pictures' journey.
  static constexpr rt::Millis kLateEnough = 3s;
  static constexpr double kStride = 200;
  static constexpr int kFirstFrames = 30;

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

PLAY_IN_BOTH_BUILDS(RealClockJourney);

TEST_P(RealClockJourney, TheMainRoadWithTwoFightsInARow) {
  player.launch();
  player.waitFor("pressStart");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-1-title");
  player.openServerList();
  screenshot("real-2-servers");
  player.pickServer(GetParam());
  player.waitForTown();
  heard->listen({FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, FightNote::PLAYBACK_END});
  player.waitFor("worldmap");
  meetTheActivities();
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-3-town");
  talkToTheSmith();
  openStageChallenge();
  openTheGiftWindows();

  enterStage();
  fightTheNextMonster(1);
  fightTheNextMonster(2);
  openTheBoxAndGoHome();
  for (const char* key : {"worldmap", "mybag", "companion"}) EXPECT_TRUE(player.sees(key)) << key;
  screenshot("real-10-menu");
}

/// A newcomer's first chest pays 礼金: the head counts it by the time the first clear's prompt asks him home, on the
/// beach still. The touch builds keep the figure in the head's purse, which stays shut under the prompt.
TEST_P(RealClockJourney, TheFirstChestsGiftMoneyReachesTheHeadOnTheBeach) {
  player.logIn(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount, {960, 640});
  if (!isTouch()) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  const double before = role()->giftGold();
  CaptainsRoad road(player);
  road.openStageList();
  road.enterStage("初登浅滩");
  road.playToTheBox();
  road.takeTheBox();
  ASSERT_TRUE(player.sees("returnbtn")) << "the first clear's prompt";
  player.waitUntil(
      "the chest's 礼金", [&] { return role()->giftGold() > before; }, 15s);
  const std::string counted = rt::toText(role()->giftGold());
  // The touch builds' purse, shut, holds the figure that it shows once opened.
  rt::Ref<rt::TextBox> figure;
  const std::function<void(const rt::Ref<rt::Node>&, bool)> look = [&](const rt::Ref<rt::Node>& node, bool inPurse) {
    inPurse = inPurse || node->key() == "ziJinBtn";
    if (node->key() == "cashText" && inPurse == isTouch()) figure = node.as<rt::TextBox>();
    if (const auto holder = node.as<rt::Container>()) {
      for (const auto& child : holder->children()) look(child, inPurse);
    }
  };
  look(player.find("playerHead"), false);
  ASSERT_TRUE(figure);
  player.waitUntil(
      "the head's 礼金", [&] { return figure->text() == counted; }, 5s);
  EXPECT_TRUE(player.sees("returnbtn")) << "counted only once the prompt had gone";
  screenshot("real-first-chest-head");
}

/// A stage fight skipped as soon as its skip shows: its result comes, and stands until the player leaves it.
TEST_P(RealClockJourney, ASkippedFightShowsItsResult) {
  player.logIn(GetParam(), isTouch() ? rt::Size{800, 480} : rt::Size{1250, 650});
  heard->listen({FightNote::PLAYBACK_END});
  enterStage();
  walkIntoTheNextMonster();
  player.click(player.waitFor("jumpFight", 30s));
  player.waitUntil(
      "the fight's end", [&] { return heard->count(FightNote::PLAYBACK_END) > 0; }, 60s);
  player.wait(2500ms);
  EXPECT_TRUE(SceneUtils::gameSceneInstance()->isFightState) << "the stage again";
  EXPECT_TRUE(player.sees("winOrLost")) << "no result";
  screenshot("real-skipped-result");
}

/// A replay of the stage challenge, opened from its column, and its result left at the first press.
TEST_P(RealClockJourney, TheStageChallengesReplayGoesBackAtTheFirstPressOnItsResult) {
  player.logIn(GetParam(), {800, 480});
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  heard->listen({FightNote::PLAYBACK_END});
  clickInSecondBar(player, isTouch(), "tiaoZhanBtnSp.tiaoZhanBtn", "riChangLei");
  player.click(player.waitFor("bestKill.lookFight"));
  player.waitUntil(
      "the replay's end", [&] { return heard->count(FightNote::PLAYBACK_END) > 0; }, 120s);
  player.wait(1100ms);
  player.clickAt({400, 300});
  player.waitUntil("the fight to close",
                   [] { return !rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain(); });
  player.waitFor("bestKill.lookFight");
}

/// The daily column follows a swipe made the moment it opens: the tap that opens it and the swipe's press, moves and
/// release all come before the frame that first draws it, as a quick finger's do. It opens at its first row, and the
/// swipe brings the next to its top; the swipe's release opens nothing.
TEST_P(RealClockJourney, TheDailyColumnTurnsWithASwipeMadeAsItOpens) {
  player.logIn(GetParam(), {800, 480});
  const auto fold = player.waitFor("riChangLei");
  const rt::Point at = search::middleOf(fold);
  player.waitUntil("the fold to take a press", [&] {
    const auto target = rt::stage()->pointerTargetAt(at);
    return target && target->isWithin(*fold);
  });
  const rt::Point grip = at + rt::Point{0, 150};
  rt::stage()->pointerMove(at);
  rt::stage()->pointerPress(at);
  rt::stage()->pointerRelease(at);
  rt::stage()->pointerMove(grip);
  rt::stage()->pointerPress(grip);
  for (int step = 1; step <= 8; ++step) rt::stage()->pointerMove(grip + rt::Point{0, -10.0 * step});
  rt::stage()->pointerRelease(grip + rt::Point{0, -80});
  // Its rows as it opened, before any frame turned it.
  const auto first = player.find("everydaySp.everyday"), next = player.find("treasureHuntSp.treasureHunt");
  const double top = first->globalBounds().y;
  EXPECT_LT(top, next->globalBounds().y) << "the column opens at its first row";
  player.waitUntil("the next row at the top", [&] { return std::abs(next->globalBounds().y - top) < 1; });
  player.wait(1s);
  EXPECT_TRUE(player.sees("threeButtonView.bg")) << "the release opened a button, which folds the column";
}

/// On a slow machine every picture comes well after it was asked for: whatever was shown meanwhile draws it then.
TEST_P(RealClockJourney, PicturesThatComeLateAreDrawnWhenTheyCome) {
  rt::setDecodingDelay(500ms);
  player.launch();
  player.waitFor("pressStart");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("late-1-title");
  player.openServerList();
  player.pickServer(GetParam());
  player.waitForTown();
  heard->listen({FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, FightNote::PLAYBACK_END});
  meetTheActivities();
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  player.waitUntil("the player's figure", [] { return SceneUtils::currentPlayer()->numChildren() > 0; });
  screenshot("late-2-town");
  talkToTheSmith();
  player.click("mybagSp.mybag");
  waitForTheWindowOf(player.waitFor("mybag.close_1"));
  screenshot("late-3-bag");
  player.click("mybag.close_1");
  player.waitUntilGone("mybag.close_1");
  openStageChallenge("late");

  enterStage();
  fightTheNextMonster(1, true);
}

TEST_P(RealClockJourney, TheBroadcastBar) {
  player.logIn(GetParam());
  watchTheBar();
  // Both notes pass over the whole plate, and after the last the bar shrinks away, leaving no plate behind.
  player.waitUntil(
      "the bar has gone",
      [&] {
        if (const auto seen = PlateBesideItsNote::now()) {
          EXPECT_LT(seen->cut, 0.5) << "the plate cuts the note";
        }
        return !player.sees("sysProclamation");
      },
      60s);
  player.wait(2s);
  EXPECT_FALSE(player.sees("sysProclamation"));
}

// The route's plate comes when its frames come, in each build's copy: in the mouse build's, right of the ship's plate.
TEST_P(RealClockJourney, TheRoutesPlateComesWithItsFrames) {
  player.logIn(GetParam(), {960, 540});
  player.waitUntil("the town", CaptainsRoad::inTown);
  TipsVO::getInstance()->bagTipsWin->showAutoWay(1);
  rt::Rect drawn;
  player.waitUntil("the route's plate", [&] {
    const auto plate = player.find("autoWay");
    return plate && !(drawn = search::drawnBoxOf(plate)).isEmpty();
  });
  EXPECT_TRUE(rt::Rect(0, 0, 960, 540).contains(drawn));
  if (isTouch()) return;
  const rt::Rect ship = search::drawnBoxOf(player.waitFor("seaship.gloomySor"));
  EXPECT_FALSE(ship.intersects(drawn)) << "the route's plate from " << drawn.x << " over the ship's to "
                                       << ship.right();
}

TEST_P(RealClockJourney, TheActivityListAndTheSpendingQuestion) {
  player.keepActivities = true;
  player.logIn(GetParam());
  if (isTouch()) {
    player.waitFor("leftLabel");
    player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
    screenshot("real-activity-list");
    player.click(firstTitle());
    player.waitFor("HuoDongNeiRong");
    screenshot("real-activity-page");
    player.click("close");
    player.waitFor("leftLabel");
  }
  player.closeActivities();

  rt::sendNotification(
      MainType::SHOW,
      rt::ValueList{"花费金币购买活力？", rt::make<newmainmenu::Msg10086VigorBuyMessageVO>(), "openbuyVitality"},
      MainType::CONSUME);
  player.waitForText("花费金币购买活力？");
  const auto question = rt::facade().retrieveMediator(consume::ConsumeMediator::NAME)->viewComponent().cast<rt::Node>();
  player.waitUntil("the question to fade in", [&] { return question->alpha() >= 1; });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-consume");
  player.click("okBtn");
  player.waitForRequest(10086);
}

/// The guide's tip that greets a veteran in the town stands at the town's place for it, which leaves the captain clear,
/// however late the town's rows come.
TEST_P(RealClockJourney, TheGuidesTipAtLoginLeavesTheCaptainClear) {
  server.prepare([](sandbox::Player& visitor) { visitor.announce("everyWindowOffered"); });
  player.logIn(GetParam());
  const auto tip = player.waitFor("poptipbg");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-guide-tip");
  const rt::Rect box = tip->globalBounds(), captain = figureWithItsNames(SceneUtils::currentPlayer()),
                 both = box.intersection(captain);
  EXPECT_FALSE(both.width >= 3 && both.height >= 3)
      << "the tip at " << box.x << "," << box.y << " " << box.width << "x" << box.height << " lies over the captain at "
      << captain.x << "," << captain.y << " " << captain.width << "x" << captain.height;
}

/// The tracer's list and the task window's reward icons come when they come; a claim's lists follow its reply.
TEST_P(RealClockJourney, TheTaskWindowShowsItsRewardsAndClaims) {
  player.logIn(GetParam());
  player.waitFor(isTouch() ? "nextTaskButton" : "taskone.1001");
  screenshot("real-tasks-tracer");
  player.click("renWuTask");
  player.waitFor("lqjl");
  player.waitFor("right.jiangli.item");
  player.waitUntil("the window to fade in", [this] { return player.waitFor("taskWin")->alpha() >= 1; });
  screenshot("real-tasks-window");
  player.click("lqjl");
  player.waitForText("沙银：500");
  player.waitUntilGone("lqjl");
}

// The first partner of a run joins before the card's picture has come: the reward's lines stand aside for the card
// once it has a place, beside where it comes to rest.
TEST_P(RealClockJourney, TheRewardsLinesStandBesideTheCardOfTheFirstPartnerWhoJoins) {
  player.logIn(GetParam(), {800, 480});
  const std::vector<std::string> reward = {"你获得了：", "红雀米娅", "沙银：800", "经验：300", "朗姆酒 ×3"};
  BackgroundHelp::getInstance()->startBlack("红雀米娅", nullptr, "head1102", "红雀米娅", 3);
  DisplayHelper::showInfoTxt(reward, {.mod = true});
  const auto show = BackgroundHelp::getInstance();
  const auto card = show->getChildAt(0);
  player.waitUntil("the card to come to rest", [&] { return show->visible() && card->x() < 400; });
  player.wait(std::chrono::milliseconds(1000));
  const auto band = TextBoxWnd2::instance();
  ASSERT_TRUE(band->parent()) << "the note still shows";
  const rt::Rect resting = card->globalBounds();
  for (const rt::Rect& line : band->lineBoxes()) {
    EXPECT_GE(line.x, resting.right()) << "a line at " << line.x << " beside a card ending at " << resting.right();
    EXPECT_LE(line.right(), 800);
  }
  screenshot("real-partner-joins");
}

TEST_P(RealClockJourney, TheBagTheCharacterSheetAndTheLogBook) {
  // The windows fade in; the screenshot waits for the whole window.
  const auto waitUntilOpaque = [&](std::string_view key) {
    player.waitUntil("the window faded in", [&] {
      double alpha = 1;
      for (rt::Ref<rt::Node> node = player.find(key); node; node = node->parent()) alpha *= node->alpha();
      return alpha >= 1;
    });
  };
  player.logIn(GetParam());
  player.click("mybagSp.mybag");
  player.waitFor("mybag.close_1");
  waitUntilOpaque("mybag.close_1");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-bag");
  player.click("mybag.close_1");
  player.waitUntilGone("mybag.close_1");

  player.click("playerHead.plHead");
  player.waitFor("personal.close");
  player.waitUntil("the partners' portraits", [&] { return !player.findAll("pic").empty(); });
  waitUntilOpaque("personal.close");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-sheet");
  player.click("personal.comLv");
  player.waitFor("lvObject.levelup");
  player.click("friLevel.close");
  player.click("personal.close");
  player.waitUntilGone("personal.close");

  if (isTouch()) {
    player.click("riChangLei");
    player.waitFor("logBookBtnSp.logBookBtn");
  }
  player.click("logBookBtnSp.logBookBtn");
  player.waitFor("logBookWin.close");
  player.waitUntil("the routes", [&] { return !player.findAll("wayToRec").empty(); });
  waitUntilOpaque("logBookWin.close");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-log-book");
  player.click("logBookWin.close");
  player.waitUntilGone("logBookWin.close");
}

/// The workshop and the shell window, whose icons and replies come when they come.
TEST_P(RealClockJourney, TheWorkshopAndTheShellWindowOnTheWallClock) {
  player.logIn(GetParam());
  player.click("intensify");
  // A piece is chosen only once its icon is in.
  player.waitFor("littleban.0.pagebg.icon");
  player.click("littleban.0");
  player.waitForText("物理攻击 +");
  player.click("qiangh.blueNormalBtn");
  player.waitForText("强化成功了");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-workshop");
  player.click("close");
  player.waitUntilGone("qiangh.blueNormalBtn");

  player.click("heChengBtn");
  player.waitFor("yingyong.littleban.0.bagbox.icon");
  player.click("yingyong.littleban.0");
  // The set shell's icon arrives before the window takes input again.
  player.waitUntil("the set shell", [&] {
    return !player.findAll("yingyong.rgpartdown.showtip.icon").empty() && rt::stage()->mouseChildren();
  });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-shells");
  player.click("close");
  player.waitUntilGone("yingyong.rgpartdown.allclear");
}

TEST_P(RealClockJourney, TheTavernTheTrainingTreeAndTheAuraWaitForTheirFiles) {
  player.logIn(GetParam());
  const auto anchor = [](std::string_view key) { return role()->displayList->get(key).as<rt::Node>(); };
  const auto opaque = [&](std::string_view key) {
    player.waitUntil("the window to fade in", [&] {
      for (auto node = anchor(key); node; node = node->parent()) {
        if (node->alpha() < 1) return false;
      }
      return true;
    });
  };

  player.click(SceneUtils::sceneRole()->searchNPC(10101));
  player.click("tavernBtn.tavern");
  player.waitFor("odyBtn");
  player.waitForText("银鸥薇拉");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-tavern");
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  player.click("oKeyBtn");
  player.waitForText("很喜欢你的酒");
  // Each drink's show keeps the tavern from input until the next seat's turn.
  player.waitUntil("the bout's next seat", [&] {
    for (auto node = anchor("1306")->parent(); node; node = node->parent()) {
      if (!node->mouseChildren()) return false;
    }
    return true;
  });
  screenshot("real-tavern-bout");
  player.click(anchor("1306"));
  player.waitUntilGone("cuiwanBtn");
  player.click(anchor("1307"));
  player.waitUntilGone("odyBtn");

  player.click("experienceSp.experience");
  player.waitUntil("the training points", [&] { return bool(anchor("0201")); });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  player.click(anchor("0201"));
  player.waitForText("解锁成功");
  opaque("0203");
  screenshot("real-training");
  player.click(anchor("0203"));
  player.waitUntilGone("duNumber");

  player.click("GjSp.Gj");
  player.waitFor("right.cysExp.rbtn.gangjin1");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  player.click("right.cysExp.rbtn.gangjin1");
  player.waitForText("历练转换成功！");
  screenshot("real-aura");
}

TEST_P(RealClockJourney, TheTreasureHuntWaitsForItsLayoutsAndPortraits) {
  player.logIn(GetParam());
  showInDailyColumn(player, "iconPirate");
  player.clickAtUntil([this] { return search::middleOf(player.waitFor("iconPirate")); }, "the hunt map",
                      [this] { return player.sees("tuanDuiTanBao.close"); });
  player.waitForText("探宝队伍");
  player.waitUntil("the team's portraits", [this] { return bool(player.find("headIcon.iconHead.icon")); });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-hunt-map");
  player.click("seteam");
  player.waitFor("teamSetting.close");
  player.waitUntil("the partners' portraits", [this] { return bool(player.find("headImage.icon")); });
  screenshot("real-hunt-team");
  player.click("xiaoGuo");
  player.waitFor("lieBiaoBUFF.close");
  player.waitUntil("the buffs' icons", [this] { return bool(player.find("allist.buffRec.iconBuff.icon")); });
  screenshot("real-hunt-buffs");
  player.click("lieBiaoBUFF.close");
  player.waitFor("teamSetting.close");
}

TEST_P(RealClockJourney, AnIdleFightStartsAndStopsOnTheWallClock) {
  player.logIn(GetParam());
  player.click("worldmap");
  player.click(player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2001"));
  player.waitFor("storyMode.enter");
  player.click("storyMode.enter");
  player.waitForText("【第9话】");
  player.click("allRound.leftarrow");
  player.waitForText("【第1话】");
  player.clickAtUntil([this] { return search::middleOf(player.waitFor("autoFight.0")); }, "the idle window",
                      [this] { return player.sees("enterView.startBtn"); });
  player.waitForText("0:10:00");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-idle-choose");
  player.click("enterView.startBtn");
  player.waitForText("停止挂机");
  // Ten rounds of a minute each: a few seconds in, the fight runs on and the clock has counted those seconds.
  player.wait(3s);
  EXPECT_EQ(server.countReceived(10147), 0) << "nothing finished the fight at once";
  EXPECT_TRUE(player.sees("onHooking"));
  EXPECT_EQ(player.textOf("noMaxBtn.number_Acct"), "0/10");
  EXPECT_THAT(player.textOf("time_Number"), testing::StartsWith("0:09:5"));
  player.click("close");
  player.waitForText("确认停止挂机?");
  player.click(AlertBox::instance()->okBtn());
  player.waitUntilGone("onHooking");
}

/// The formation shows itself once its first portraits are in, and the partner windows draw what comes when it comes.
TEST_P(RealClockJourney, TheFormationAndThePartnerWindowsOnTheWallClock) {
  player.logIn(GetParam());
  player.click("lineupSp.lineup");
  player.waitFor("mybag.centre");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-formation");
  player.click("close");
  player.waitForRequest(10167);
  player.waitUntilGone("mybag.centre");

  player.click("ibSkillSp.ibSkill");
  player.waitFor("myskill.close");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-partner-skill");
  player.click("infopartner.succeed");
  player.waitFor("centre.smriti");
  player.waitForRequest(10166);
  player.waitUntil("the heads", [&] { return player.sees("headbox.alonehead.0.name"); });
  // Two shades lie over the town now; the window itself is what must be drawn.
  player.waitUntilDrawn(player.waitFor("centre.smriti")->parent()->globalBounds());
  screenshot("real-inheritance");
  player.click("close");
  player.waitUntilGone("centre.smriti");
  player.click("myskill.close");
  player.waitUntilGone("myskill.close");
}

/// The partner roster, whose figure, icons and replies come when they come.
TEST_P(RealClockJourney, TheRosterWaitsForItsFigureAndIcons) {
  player.logIn(GetParam());
  openTheRoster();
  const auto figureIn = [&] {
    const auto holder = player.find("infopartner.aniGraph").as<rt::Container>();
    const auto figure = holder && holder->numChildren() > 0 ? holder->getChildAt(0).as<BaseRole>() : nullptr;
    return figure && figure->isLoaded();
  };
  player.waitUntil("the captain's figure", figureIn);
  player.click(player.findAll("labelpartner.package").at(1));
  player.waitUntil("the partner's level", [&] { return player.textOf("infopartner.level") == "78"; });
  player.waitUntil("the partner's figure", figureIn);
  player.waitUntil("the roster faded in", [&] {
    double alpha = 1;
    for (rt::Ref<rt::Node> node = player.find("myxinfobg.close"); node; node = node->parent()) alpha *= node->alpha();
    return alpha >= 1;
  });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-roster");
  player.click("myxinfobg.close");
  player.waitUntilGone("myxinfobg.close");
}

/// On a slow machine the roster shows as soon as its own window is built and its popups follow one after another as
/// their atlases come: what the player presses while a popup is still on its way opens it once it is in.
TEST_P(RealClockJourney, AnExperienceItemPickedBeforeItsPopupHasComeOpensIt) {
  constexpr int kPotion = 2201;
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Character>().addItem(kPotion, 8); });
  openTheRosterOnASlowMachine();
  player.waitUntil("the potion's icon", [] { return bool(iconOfItem(kPotion)); });
  ASSERT_FALSE(player.sees("trueBTN")) << "the popup came before the pick: the delay is too short to show the fault";
  player.click(iconOfItem(kPotion));
  player.click(player.waitFor("trueBTN", 10s));
  player.waitForText("获得经验：", 5s);
}

TEST_P(RealClockJourney, ADismissalAskedBeforeItsQuestionHasComeIsAsked) {
  openTheRosterOnASlowMachine();
  ASSERT_FALSE(player.sees("tipContent")) << "the question came before the press: the delay is too short";
  player.click("infopartner.layoff");
  player.waitForText("确定解雇", 15s);
  EXPECT_EQ(LayOut::getInstance()->personName, "火药桶托比");
}

/// The friends window and the menu on one of its rows: the layouts, the lists and the online answer come when they
/// come.
TEST_P(RealClockJourney, TheFriendsWindowAndThePlayerMenu) {
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  player.click("haoYouFriendsSp.haoYouFriends");
  player.waitForText("红胡子安妮");
  player.waitUntil("the window to fade in",
                   [this] { return player.waitFor("goodfriends")->parent()->parent()->alpha() >= 1; });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-friends");
  player.click("infoplayer.0.playerchoosetbtn");
  player.waitFor("playbox.delFriend");
  screenshot("real-friends-menu");
  player.click("playbox.copyName");
  player.waitUntilGone("playbox.delFriend");
  player.click("goodfriends.close");
  player.waitUntilGone("goodfriends.close");
}

/// The mailbox's list, and an event mail whose item icons come when they come.
TEST_P(RealClockJourney, TheMailboxAndAnEventMailWithItsIcons) {
  player.logIn(GetParam());
  openFromMainBar("emailSp.email", 760, "the mailbox", "defaultinbox.textPage");
  player.waitForText("仓库分配");
  player.waitUntil("the mailbox to fade in", [&] {
    for (rt::Ref<rt::Node> node = player.find("mailPanel"); node; node = node->parent()) {
      if (node->alpha() < 1) return false;
    }
    return true;
  });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-mail-inbox");
  player.clickText("仓库分配");
  player.waitForText("公会仓库为您分配了以下物品");
  player.waitUntil("the item icons", [&] { return player.findAll("icon").size() >= 2; });
  screenshot("real-mail-event");
  player.click("inboxpanel.return");
  player.click("mailPanel.close");
  player.waitUntilGone("defaultinbox.textPage");
}

/// The faces come when they come, and the lines wait for them; the private window loads its portrait.
TEST_P(RealClockJourney, TheChatWaitsForItsFacesAndThePrivateWindowForItsPortrait) {
  player.logIn(GetParam());
  player.waitForText("有人一起去打海怪吗");
  const auto chat = rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>();
  const auto view = isTouch() ? chat->chatWin()->minInputRich() : chat->chatWin()->output(0);
  player.waitUntil("the sailor's face", [&] {
    const auto& faces = view->sprites()->sprites();
    return std::ranges::any_of(faces, [](const auto& face) { return face.sprite->isOnStage(); });
  });
  screenshot("real-chat");
  const auto sailor = rt::make<PriChatInfoVO>();
  sailor->personId = 200417;
  sailor->personName = "海风";
  sailor->monsterId = 1004;
  rt::sendNotification(MainType::SHOW, sailor, MainType::PRICHAT);
  player.waitFor("private.upperinfo.imghead");
  player.waitUntilDrawn(player.find("private.upperinfo.imghead")->globalBounds());
  screenshot("real-chat-private");
  player.click("private.close");
  player.waitUntilGone("private.plname");
}

TEST_P(RealClockJourney, TheShopTheCreditWindowAndTheRankingWaitForTheirReplies) {
  player.logIn(GetParam());
  const auto openFromTheSecondBar = [&](std::string_view key) { clickInSecondBar(player, isTouch(), key); };

  openFromTheSecondBar("Shop.Shop");
  player.waitForText("朗姆酒");
  waitForTheWindowOf(player.waitFor("shop.close"));
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-shop");
  player.click("shop.close");
  player.waitUntilGone("shop.close");

  openFromTheSecondBar("CreditSP.Credit");
  player.waitUntil("the day's draws", [&] { return player.textOf("ShopChoujiang.Txt.FFCiShuTxt") == "4"; });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-credit");
  // A draw shows its prize as soon as its reply comes.
  player.click("ShopChoujiang.Top.choujiang");
  player.waitForText("你获得了：", std::chrono::seconds(3));
  player.click("close");
  player.waitUntilGone("ShopChoujiang.Top.choujiang");

  openFromTheSecondBar("RankSP.Rank");
  player.waitForText("海鸥薇拉1");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-ranking");
  player.click("close");
  player.waitUntilGone("shuoming");
}

/// The ice seller at the quay's far end, walked up to by presses as the camera follows: his dialog's exchange waits for
/// its reply, which trades the veteran's 25 snow cones for two packs, and the packs open from the bag.
TEST_P(RealClockJourney, TheIceSellerTradesTheSnowConesOfTheBagWhenTheReplyComes) {
  constexpr int kIceSeller = 10105, kSnowCone = 2291, kSnowPack = 2292;
  player.logIn(GetParam());
  const auto seller = SceneUtils::sceneRole()->searchNPC(kIceSeller);
  ASSERT_TRUE(seller);
  comeInSightOf(player, seller);
  player.click(seller);
  player.click(player.waitFor("ExchangeBtn.intensify"));
  player.waitForText("兑换成功!您消耗:20个雪糕获得2个韦德礼包！");
  EXPECT_EQ(GoodsVO::getInstance()->numberById(kSnowCone), 5);
  EXPECT_EQ(GoodsVO::getInstance()->numberById(kSnowPack), 2);
  screenshot("real-snow-exchange");
  // On a slow machine the bag's windows are built one after another as their atlases come: the player may pick the
  // pack while the menu is still on its way.
  rt::setDecodingDelay(800ms);
  clickInMainBar(player, isTouch(), "mybagSp.mybag");
  player.waitFor("mybag.close_1");
  player.waitUntil("the packs' icon", [&] { return bool(iconOfItem(kSnowPack)); });
  player.click(iconOfItem(kSnowPack));
  const auto menu = player.waitFor("menuLKBTN");
  screenshot("real-snow-pack-menu");
  player.click(menu);
  player.click(player.waitFor("trueBTN"));
  player.waitForText("你获得了", std::chrono::seconds(5));
  player.waitUntil("both packs opened", [] { return GoodsVO::getInstance()->numberById(kSnowPack) == 0; });
}

/// The world opened for play by hand runs the login streak and the second recharge ranking: on the wall clock each
/// opens from the menu with its days or its names and tiers as their replies and icons come.
TEST_P(RealClockJourney, TheLoginStreakAndTheSecondRechargeRankingOpenedByHand) {
  setenv("KESRA_SANDBOX_EVENTS", "open", 1);
  player.logIn(GetParam());
  unsetenv("KESRA_SANDBOX_EVENTS");
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  clickInSecondBar(player, isTouch(), "ContinuousMain.Continuous");
  player.waitFor("ReceivedBtn1");
  player.waitUntil("the first day claimed", [&] { return player.findAll("already").size() == 1; });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  player.waitUntil("the window at rest", [] { return layout::windowsAtRest(); });
  screenshot("real-continuous");
  player.click("ReceivedBtn1");
  player.waitForText("你获得了：", std::chrono::seconds(5));
  player.waitUntil("the second day claimed", [&] { return player.findAll("already").size() == 2; });
  player.click("close");
  player.waitUntilGone("ReceivedBtn1");

  clickInSecondBar(player, isTouch(), "chargerank2.chargerank2");
  player.waitForText("海鸥薇拉1");
  player.waitUntil("its first tier to claim",
                   [&] { return player.find("right_rec.getbonus").cast<Button>()->mouseEnabled(); });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  player.waitUntil("the window at rest", [] { return layout::windowsAtRest(); });
  screenshot("real-second-recharge-ranking");
}

/// The wheel's icons come when they come; a spin's reply, its run and the list after it on the wall clock.
TEST_P(RealClockJourney, TheWheelWaitsForItsIconsAndSpins) {
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  clickInSecondBar(player, isTouch(), "turnplateBtnSp.turnplateBtn");
  const auto wheel = rt::facade()
                         .retrieveMediator(turnplate::TurnPlateMediator::NAME)
                         ->viewComponent()
                         .cast<turnplate::TurnPlatePanel>()
                         ->wnd();
  player.waitUntil("the prizes' icons", [&] {
    return std::ranges::all_of(wheel->m_IconList, [](const auto& icon) { return icon && icon->numChildren() > 0; });
  });
  player.waitForText("免费次数:1/3");
  waitForTheWindowOf(wheel->m_luckyWin);
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-wheel");
  const int lists = server.countReceived(10297);
  player.click("luckyWin.circleStart");
  player.waitUntil("the spin", [&] { return wheel->m_luckyWin_circleStart->disabled(); });
  player.waitUntil("the stop", [&] { return !wheel->m_luckyWin_circleStart->disabled(); });
  player.waitUntil("the list after the stop", [&] { return server.countReceived(10297) > lists; });
  player.click("luckyWin.close");
  player.waitUntilGone("luckyWin.circleStart");
}

/// Both wars' windows wait for their layouts, portraits and replies on the wall clock.
TEST_P(RealClockJourney, TheWarsWaitForTheirLayoutsAndReplies) {
  server.prepare([](sandbox::Player& peer) {
    peer.state<sandbox::Events>().crossServerStage = 4;
    peer.state<sandbox::Events>().factionWar = 1;
  });
  player.logIn(GetParam());
  if (!isTouch() && player.sees("minbtn")) player.click("minbtn");
  const auto openFromTheDailyFold = [&](std::string_view key) {
    clickInSecondBar(player, isTouch(), key, "riChangLei", "evydaytaskSp.evydaytask");
  };
  openFromTheDailyFold("CrossServerbtnSp.CrossServerbtn");
  player.waitUntil("the bracket's names", [&] { return !player.textOf("Left.PlayNameRec.0.PlayName").empty(); });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-crossserver");
  player.click("close");
  player.waitUntilGone("Left.PlayNameRec");

  openFromTheDailyFold("InfluenceBattleSP.InfluenceBattle");
  player.waitUntil("the faction war's title", [&] { return player.textOf("BaoMing.titletime") == "可投注时间还有"; });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-faction");
  player.click("close");
  player.waitUntilGone("BaoMing.getBonusBtn");
}

/// The daily windows wait for their layouts, pictures and replies: the cards, the board, the sign-in and the quiz.
TEST_P(RealClockJourney, TheDailyWindowsWaitForTheirLayoutsAndReplies) {
  server.prepare([](sandbox::Player& peer) {
    peer.state<sandbox::SignIn>().dayReward = sandbox::SignIn::kClaimable;
    peer.state<sandbox::Quiz>().done = 0;
  });
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  clickInSecondBar(player, isTouch(), "evydaytaskSp.evydaytask", "riChangLei");
  player.waitForText("每日操练");
  waitForTheWindowOf(player.waitFor("taskPanel.close"));
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-daily-cards");
  player.click("taskPanel.close");
  player.waitUntilGone("taskPanel.close");

  clickInSecondBar(player, isTouch(), "everydaySp.everyday", "riChangLei");
  player.waitUntil("the states", [&] { return player.textOf("allActivity.everyActivity.0.nostart") == "未开启"; });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-board");
  player.click(player.waitFor("allActivity")->parent()->getChildByName("close"));
  player.waitUntilGone("allActivity");

  clickInSecondBar(player, isTouch(), "dailybonusSp.dailybonus");
  player.waitUntil("the pushed day", [&] {
    const auto claim = player.find("everyday.threeReward.receive");
    return claim && !claim.cast<Button>()->disabled();
  });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-sign-in");
  player.click("everyday.threeReward.receive");
  player.waitForText("沙银：3000");
  player.click(player.waitFor("vipReward")->parent()->getChildByName("close"));
  player.waitUntilGone("vipReward");

  clickInSecondBar(player, isTouch(), "answerSP.answer");
  player.waitForText("1.  海鸥港的酒馆老板娘叫什么名字？");
  player.waitUntil("the options", [&] { return player.sees("confirm"); });
  player.click("confirm");
  player.waitForText("回答正确");
}

TEST_P(RealClockJourney, TheArenaWaitsForItsSceneAndPortraitsAndPlaysAChallenge) {
  player.logIn(GetParam());
  player.click("jingji");
  player.waitForText("今日可挑战次数");
  player.waitUntil("the challengers' portraits", [this] {
    const auto icons = player.findAll("opponent.icon");
    return std::ranges::any_of(icons,
                               [](const auto& icon) { return icon.template cast<rt::Container>()->numChildren() > 0; });
  });
  player.waitForText("排名升至第15位");
  player.waitUntil("the own rank", [this] { return player.textOf("mltyTxt") == "15"; });
  // The scene's transition takes no input while it plays.
  player.waitUntil("the scene's transition", [] { return rt::stage()->mouseChildren(); });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-arena");
  const int lists = server.countReceived(10169);
  player.clickAtUntil([this] { return search::middleOf(player.findAll("threat").at(2)); }, "the challenge",
                      [this] { return server.countReceived(10171) > 0; });
  player.clickAtUntil(
      [] {
        return rt::Point{60, 200};
      },
      "the arena again", [&] { return server.countReceived(10169) > lists && player.seesText("竞技场冷却："); });
}

/// Back in the arena from a challenge, with the task lists that the challenge's end asks for come as they come, the
/// chain tracker stays away from the arena's figures in every frame; leaving the arena shows it again.
TEST_P(RealClockJourney, BackFromAChallengeTheChainTrackerKeepsOutOfTheArena) {
  server.prepare([](sandbox::Player& p) { p.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  player.click("jingji");
  player.waitForText("今日可挑战次数");
  player.waitUntil("the scene's transition", [] { return rt::stage()->mouseChildren(); });
  EXPECT_FALSE(player.seesText("强化一次武器")) << "on entering";
  const int lists = server.countReceived(10169), asked = server.countReceived(10057);
  player.clickAtUntil([this] { return search::middleOf(player.findAll("threat").at(2)); }, "the challenge",
                      [this] { return server.countReceived(10171) > 0; });
  bool seen = false;
  const auto watch = [&] {
    seen = seen || (player.seesText("竞技场冷却：") && player.seesText("强化一次武器"));
    return false;
  };
  player.clickAtUntil(
      [] {
        return rt::Point{60, 200};
      },
      "the arena again",
      [&] { return watch() || (server.countReceived(10169) > lists && player.seesText("竞技场冷却：")); });
  player.waitUntil(
      "the task lists", [&] { return watch() || server.countReceived(10057) > asked; }, 30s);
  const auto until = std::chrono::steady_clock::now() + 2s;
  player.waitUntil("a while in the arena", [&] { return watch() || std::chrono::steady_clock::now() > until; });
  EXPECT_FALSE(seen) << "the tracker over the arena";
  player.click("getBack");
  player.waitUntil("the tracker in the town", [&] { return player.seesText("强化一次武器"); });
}

/// A war report's replay on a machine slow to draw its pictures: while the fight's files come, the loading window
/// covers the switch to the battle scene with its busy circle; once they are in, the fight plays over that scene, whose
/// tiles have come meanwhile.
TEST_P(RealClockJourney, AWarReportsReplayCoversTheSceneUntilItsFilesAreIn) {
  server.prepare([](sandbox::Player& peer) {
    peer.state<sandbox::Events>().crossServerStage = 19;
    auto& own = peer.state<sandbox::Character>();
    own.silver = 500'000;
    own.level = 60;
    own.flags.insert(28);  // the cross-server war open to the character
  });
  player.logIn(GetParam());
  if (!isTouch() && player.sees("minbtn")) player.click("minbtn");
  clickInSecondBar(player, isTouch(), "CrossServerbtnSp.CrossServerbtn", "riChangLei", "evydaytaskSp.evydaytask");
  player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
  player.press("Mid.wenzi2.ZhanBao");
  player.release();
  player.waitUntil("the games", [&] { return player.textOf("battlezhanbao.NeiRong.0.BattleCount") == "第 1 局"; });
  heard->listen({FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, FightNote::PLAYBACK_END});
  rt::setDecodingDelay(300ms);
  player.click("battlezhanbao.NeiRong.0.replskill");

  const auto fights = rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>();
  // The darkest the screen was under the loading window; the scene's own transition and the fade of the report are
  // not the loading window's.
  double darkest = -1;
  player.waitUntil(
      "the replay's files",
      [&] {
        const auto& view = fights->fightMain();
        if (view && view->m_Loading->visible() && view->m_Loading->parent()) {
          const double black = player.blackShare(wholeScreen());
          if (black > darkest) {
            darkest = black;
            screenshot("real-replay-loading");
          }
        }
        return heard->count(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE) > 0;
      },
      120s);
  EXPECT_GT(darkest, 1 - kMostBlack) << "the loading window never covered the battle scene while the files came";
  player.waitUntilDrawn(wholeScreen(), kMostBlack, 2s);
  expectFieldFor(kFirstFrames);
  screenshot("real-replay-fight");
  player.waitUntil(
      "the replay's end", [&] { return heard->count(FightNote::PLAYBACK_END) > 0; }, 120s);
}

// The chain tracker stays away from the sea chart's edge while an island's stage list opens over it, and stands in
// the stage that the list leads to.
TEST_P(RealClockJourney, TheChainTrackerLeavesTheChartToItsStageListAndComesBackInTheStage) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  player.click("worldmap");
  player.click(player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2001"));
  player.click("storyMode.enter");
  player.waitFor("goFight");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  EXPECT_FALSE(player.sees("RightBtnicon")) << "over the chart and its stage list";
  pressTheFirstStageOnceTheListStandsStill();
  player.waitUntil("the tracker in the stage", [&] { return player.sees("RightBtnicon"); });
}

TEST_P(RealClockJourney, HomeFromTheGreetingTheChartsButtonOpensItsIslands) {
  server.prepare(&CaptainsRoad::atTheTenthLevel);
  CaptainsRoad road(player);
  road.greetedAndHome(isTouch(), isTouch() ? rt::Size{1136, 640} : rt::Size{960, 640});
  player.click("worldmap");
  const auto islands = player.waitFor("wmapline").cast<rt::Container>();
  player.waitUntil("the skull reef", [&] { return islands->getChildByName("2002")->visible(); });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  player.wait(3s);  // the pointer of the greeting's guide has come, if it shows
  EXPECT_FALSE(player.seesText("当前任务关卡"));
  player.click(islands->getChildByName("2002"));
  player.click("storyMode.enter");
  player.waitForText("颅岩洞口");
}

TEST_P(RealClockJourney, TheCaptureWindowWaitsForItsPortraitsAndCounts) {
  player.logIn(GetParam());
  player.clickAtUntil([this] { return search::middleOf(player.waitFor(isTouch() ? "zhengduo" : "scrambleSp")); },
                      "the capture window", [this] { return player.sees("rightContent.theFirstContent"); });
  player.waitForText("海鸥薇拉");
  player.waitUntil("the portraits", [this] {
    const auto heads = player.findAll("playerHeadIcon");
    return std::ranges::any_of(heads, [](const auto& head) {
      const auto holder = head.template cast<rt::Container>();
      return holder->numChildren() > 0 && holder->getChildAt(0).template cast<rt::Container>()->numChildren() > 0;
    });
  });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-capture");
  player.clickAtUntil([this] { return search::middleOf(player.waitFor("recordLabelBtn")); }, "the records",
                      [this] { return player.seesText("你成功抓捕了"); });
}

/// The boss's map draws itself once its scene has come, and leaving waits for the scene's transition to let go.
TEST_P(RealClockJourney, TheWorldBossAndTheIslandWarOnTheWallClock) {
  server.prepare([](sandbox::Player& p) {
    p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen;
    p.state<sandbox::Events>().islandWar = true;
  });
  player.logIn(GetParam());
  clickInSecondBar(player, isTouch(), "worldBoss");
  player.waitForText("81234/100000");
  player.waitForText("你对世界BOSS造成的伤害6.20%");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-world-boss");
  player.clickAtUntil([this] { return search::middleOf(player.waitFor("bossWin.collTime.getOut")); }, "the way home",
                      [this] { return !player.sees("bossWin.collTime.getOut"); });

  rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
  player.waitForText("岛屿争夺战");
  player.waitUntil("the member ranking",
                   [&] { return player.textOf("iminguild.maxView.infoCanChoice.1.textName") == role()->roleName(); });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-island-war");
  player.clickAtUntil([this] { return search::middleOf(player.waitFor("bossWin.collTime.getOut")); }, "the way home",
                      [this] { return !player.sees("bossWin.collTime.getOut"); });
}

/// Seconds after a siege fight's result has come up, a single press below it leaves the fight: the first is taken.
TEST_P(RealClockJourney, ASiegeFightsResultTakesTheFirstPressBelowIt) {
  server.prepare([](sandbox::Player& p) { p.state<sandbox::Events>().siege = sandbox::Events::kOpen; });
  player.logIn(GetParam(), {1024, 768});
  clickInSecondBar(player, isTouch(), "buttonSiege");
  player.waitForText("当前第1波怪物");
  player.waitUntil("a monster", [] { return !SceneUtils::sceneRole()->getAllMonster().empty(); });
  const auto monster = SceneUtils::sceneRole()->getAllMonster().at(0)->getMonsterInstanceList().at(0);
  const auto fightView = [] { return rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain(); };
  player.clickAtUntil([&] { return search::openPointOf(monster).value_or(search::middleOf(monster)); }, "the fight",
                      [&] { return fightView() != nullptr; });
  player.waitUntil(
      "the fight's result", [&] { return player.sees("goon"); }, 120s);
  player.wait(3s);
  player.clickAt({700, 600});
  player.waitUntil(
      "the way back to the siege", [&] { return !fightView(); }, 3s);
}

/// Back on the world boss's scene from a fight, with the task lists that the fight's end asks for come as they come,
/// the chain tracker stays away from the scene in every frame; the town shows it again.
TEST_P(RealClockJourney, AfterAWorldBossFightTheChainTrackerKeepsAwayUntilTheTown) {
  server.prepare([](sandbox::Player& p) {
    p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen;
    p.state<sandbox::Tasks>().putTheChainUnderWay();
  });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  fightTheWorldBoss();
  const int asked = server.countReceived(10057);
  bool seen = false;
  const auto watch = [&] {
    seen = seen || player.seesText("强化一次武器");
    return false;
  };
  player.waitUntil(
      "the fight's result", [&] { return watch() || player.sees("goon"); }, 120s);
  player.wait(1100ms);
  player.clickAtUntil(
      [] {
        return rt::Point{625, 500};
      },
      "the way back to the scene", [&] { return !player.seesText("点击任意位置继续"); });
  keepWatchingUntilTheTown(asked, watch, seen,
                           {.scene = "a while on the scene",
                            .seenThere = "the tracker over the world boss's scene",
                            .inTheTown = "the tracker in the town"});
}

/// Follows the announcement strip's note in every frame: whether it was seen, seen near its end and then gone, and the
/// longest stretch on the wall clock in which the plate stood between growing out and shrinking away with no letter
/// of the note on it, the blank end of its cells passing alone.
class BarePlateWatch : public rt::Object {
 public:
  explicit BarePlateWatch(std::string note) : note_(std::move(note)) {}
  void start() { rt::stage()->on(rt::EnterFrame, {this, &BarePlateWatch::look}); }
  void stop() { rt::stage()->off(rt::EnterFrame, {this, &BarePlateWatch::look}); }

  bool seen() const { return seen_; }
  bool nearItsEnd() const { return nearItsEnd_; }
  bool gone() const { return gone_; }
  std::chrono::milliseconds longestBare() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(longest_);
  }

 private:
  using Clock = std::chrono::steady_clock;

  /// Whether a letter of the note shows in the strip's window: the ink of its glyphs.
  static bool letterShows() {
    const auto text = PlateBesideItsNote::noticeText();
    if (!text->parent() || !text->parent()->visible()) return false;
    const rt::Rect window = text->parent()->globalBounds();
    for (int line = 0; line < text->numLines(); ++line) {
      const auto ink = text->getLineInkBounds(line);
      if (!ink) continue;
      const double from = text->localToGlobal({ink->x, 0}).x, to = text->localToGlobal({ink->right(), 0}).x;
      if (to > window.x + 1 && from < window.right()) return true;
    }
    return false;
  }

  void look() {
    const auto shown = PlateBesideItsNote::now();
    seen_ = seen_ || (shown && shown->note.find(note_) != std::string::npos);
    if (shown && seen_) {
      const auto text = PlateBesideItsNote::noticeText();
      nearItsEnd_ = nearItsEnd_ || text->globalBounds().x + text->textWidth() < text->parent()->globalBounds().x + 100;
    }
    gone_ = gone_ || (nearItsEnd_ && !PlateBesideItsNote::plate());
    // Growing out and shrinking away, the plate stands with its window hidden, as it should.
    const bool bare = PlateBesideItsNote::plate() && !PlateBesideItsNote::growing() && !letterShows();
    if (!bare) {
      bareSince_.reset();
      return;
    }
    if (!bareSince_) bareSince_ = Clock::now();
    longest_ = std::max(longest_, Clock::now() - *bareSince_);
  }

  std::string note_;
  bool seen_ = false, nearItsEnd_ = false, gone_ = false;
  std::optional<Clock::time_point> bareSince_;
  Clock::duration longest_{};
};

/// A note that comes as the veteran fights the world boss on the large screen waits under the fight's screens, and
/// runs across the strip once the scene is back; as soon as its last letter has left the strip's window, the strip
/// shrinks away: between growing out and shrinking, the plate never stands with no letter on it for longer than a
/// late frame or two, through the fight, its result and the way back to the scene, where the note is seen to its end.
TEST_P(RealClockJourney, ANoteDuringTheWorldBossFightLeavesNoBarePlate) {
  server.prepare([](sandbox::Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
  player.logIn(GetParam(), {1920, 1080});
  fightTheWorldBoss();
  const auto watch = rt::make<BarePlateWatch>("深渊海怪");
  watch->start();
  rt::sendNotification(newmainmenu::MenuNote::BROADCAST,
                       std::string("<font color='#ffff00'>深渊海怪已被击退！</font>"));
  player.waitUntil(
      "the fight's result, or the note's end", [&] { return watch->gone() || player.sees("goon"); }, 120s);
  if (!watch->gone()) {
    // The result's "点击任意位置继续" takes a press anywhere once the result has come in.
    player.wait(1100ms);
    player.clickAtUntil(
        [] {
          return rt::Point{960, 700};
        },
        "the way back to the scene", [&] { return !player.seesText("点击任意位置继续"); });
    player.waitUntil(
        "the note seen to its end", [&] { return watch->gone(); }, 60s);
  }
  watch->stop();
  EXPECT_TRUE(watch->seen()) << "the note never showed";
  EXPECT_TRUE(watch->nearItsEnd()) << "the note was never seen near its end";
  // Without the shrink at the last letter, the blank half of the "！" passes alone for about 300 ms; with it, the
  // plate is never bare in a frame. Half of that stretch leaves a late frame room.
  EXPECT_LE(watch->longestBare().count(), 150) << "milliseconds of a plate with no letter on it";
}

/// On the wall clock the island war runs to the end of its countdown, and then closes for everyone with the
/// defenders' win: for an attacker without a guild, and for a defender whose guild holds the island.
TEST_P(RealClockJourney, TheIslandWarEndsWhenItsCountdownRunsOut) {
  for (const bool defender : {false, true}) {
    server.prepare([defender](sandbox::Player& p) {
      p.state<sandbox::Events>().islandWar = true;
      p.state<sandbox::EventPlay>().islandWarMs = 20'000;
      if (!defender) return;
      p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
      p.state<sandbox::Character>().guildName = "海狼帮";
      auto& island = p.state<sandbox::IslandHold>();
      island.guild = sandbox::GuildWorld::kOwnGuild;
      island.name = "海狼帮";
    });
    player.logIn(GetParam());
    const auto heard = rt::make<Overheard>();
    heard->listen({"System_Chat"});
    rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
    player.waitFor("bossWin.collTime.getOut");
    EXPECT_EQ(fight::islandWarSide().isAttack, !defender);
    player.waitUntilGone("bossWin.collTime.getOut", 40s);
    player.waitUntil("the war's result in the chat", [&] {
      for (const rt::Value& line : heard->bodies("System_Chat")) {
        if (rt::toText(line).find("今日夺岛战结果：守方胜利") != std::string::npos) return true;
      }
      return false;
    });
    EXPECT_FALSE(server.player().state<sandbox::Events>().islandWar);
    if (!defender) restart();
  }
}

/// The guild's browser and, for a chief, the guild home and its warehouse, whose icons come when they come.
TEST_P(RealClockJourney, TheGuildWindowWaitsForItsListAndItsWarehouseIcons) {
  server.prepare([](sandbox::Player& p) {
    p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
    p.state<sandbox::Character>().guildName = "海狼帮";
  });
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  openFromMainBar("guildSp.guild", 700, "the guild home", "joinguild.leftListInfo.nameofguild");
  player.waitForText("白胡子");
  player.waitUntil("the guild home to fade in", [&] {
    for (rt::Ref<rt::Node> node = player.find("joinguild"); node; node = node->parent()) {
      if (node->alpha() < 1) return false;
    }
    return true;
  });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-guild-home");
  player.click("joinguild.labenButten.warehouse");
  player.waitFor("joinguild.depository.memInfo.memList.0.name");
  // A goods cell gets its count once its icon is there.
  player.waitUntil("the goods icons", [&] {
    const auto box = player.find("joinguild.depository.itemstorage.package.0.itemBox").cast<rt::Container>();
    const auto cell = box && box->numChildren() > 1 ? box->getChildAt(1).as<rt::Container>() : nullptr;
    return cell && cell->numChildren() >= 2;
  });
  screenshot("real-guild-warehouse");
  player.click("joinguild.close");
  player.waitUntilGone("joinguild.leftListInfo.nameofguild");
}

TEST_P(RealClockJourney, TheHuntFishingTheFeastAndThePurchaseEventWaitForTheirFilesAndReplies) {
  server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Events>().activities.insert(214); });
  player.logIn(GetParam());
  clickInSecondBar(player, isTouch(), "treasureHuntSp.treasureHunt", "riChangLei");
  player.waitForText("碧波红鲷");
  player.waitUntil("the showcase's icons", [this] { return bool(player.find("everyoneItem.itemimage.icon")); });
  player.waitUntil("the leader's head", [this] { return bool(player.find("leftPersonalInfo.playerHeadIcon.icon")); });
  const int asked = server.countReceived(10150);
  player.click("rightPersonalInfo.todayTitleTB.tenceTB");
  player.waitUntil("the activities after the draw", [&] { return server.countReceived(10150) > asked; });
  player.waitForText("你在深海中捞起了");
  // The draw can come before the window has faded in.
  player.waitUntil("the window faded in", [this] {
    double alpha = 1;
    for (auto node = player.find("rightPersonalInfo.todayTitleTB.tenceTB"); node; node = node->parent()) {
      alpha *= node->alpha();
    }
    return alpha == 1;
  });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-deep-sea-hunt");
  player.click("close");
  player.waitUntilGone("rightPersonalInfo.todayTitleTB.tenceTB");

  clickInSecondBar(player, isTouch(), "fishingSp.fishing", "riChangLei");
  player.waitFor("catchFish");
  player.click("catchFish");
  player.waitForText("捕鱼成功");
  screenshot("real-fishing");
  player.click("close");
  player.waitUntilGone("catchFish");

  player.click("gamingBtnSp.gamingBtn");
  player.waitForText("Lv.");
  player.click("rocker");
  player.waitForRequest(10208);
  player.waitUntil("the lever back after the spin",
                   [this] { return !player.find("rocker").cast<Button>()->disabled(); });
  screenshot("real-feast");
  player.click("close");
  player.waitUntilGone("rocker");

  clickInSecondBar(player, isTouch(), "ZhenBaoSP.ZhenBao");
  player.waitUntil("the event's time", [this] { return !player.textOf("top.time").empty(); });
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-treasure-event");
  player.click("close");
  player.waitUntilGone("top.buy");
}

/// The ship's clip and the treasures' icons come when they come; a reform's reply on the wall clock.
TEST_P(RealClockJourney, TheShipAndTheTreasuresWaitForTheirClipsAndReplies) {
  player.logIn(GetParam());
  player.click("corsairSp.corsair");
  player.waitForText("渡鸦号");
  player.waitUntil("the ship's clip",
                   [&] { return player.waitFor("shipMCview").cast<rt::Container>()->numChildren() > 0; });
  waitForTheWindowOf(player.waitFor("ordinaryReform"));
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-ship");
  player.click("ordinaryReform");
  player.waitForText("获得20经验");
  player.click("panelcorsair.close");
  player.waitUntilGone("ordinaryReform");

  player.click("weaponSp.wpBingQi");
  waitForTheWindowOf(player.waitFor("rightBF.levelupBtn"));
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-treasures");
  player.click("rightBF.levelupBtn");
  waitForTheWindowOf(player.waitFor("levelable.lvButton"));
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-workshop");
  player.click("close");
  player.waitUntilGone("levelable.lvButton");
}

/// The guild battle, signed up for in the guild home and entered when it runs: its layout, ships and replies come
/// when they come.
TEST_P(RealClockJourney, TheGuildBattleWaitsForItsLayoutShipsAndTurns) {
  server.prepare([](sandbox::Player& p) {
    p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
    p.state<sandbox::Character>().guildName = "海狼帮";
    p.state<sandbox::Events>().guildBattle = 1;
  });
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  openFromMainBar("guildSp.guild", 700, "the guild home", "joinguild.leftListInfo.nameofguild");
  waitForTheWindowOf(player.waitFor("joinguild.labenButten.encounterwar"));
  player.waitForText("白胡子");
  signUpAndRunTheGuildBattle();
  player.click("joinguild.encounterWar.battleFighting.bigRedBtn");
  player.waitForText("公会遭遇战活动");
  player.waitForText("剩余HP:");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-guildbattle");
  player.click("bossWin.collTime.getOut");
  player.waitUntilGone("bossWin.collTime.getOut");
}

/// The guild battle entered with the chain tracker's card at the screen's edge: with its replies, a replayed duel and
/// the task lists after it come as they come, the card stays away from the battle in every frame, and the town shows
/// it again.
TEST_P(RealClockJourney, TheChainTrackersCardKeepsAwayFromTheGuildBattleUntilTheTown) {
  server.prepare([](sandbox::Player& p) {
    p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
    p.state<sandbox::Character>().guildName = "海狼帮";
    p.state<sandbox::Events>().guildBattle = 1;
    p.state<sandbox::Tasks>().putTheChainUnderWay();
  });
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  openFromMainBar("guildSp.guild", 700, "the guild home", "joinguild.leftListInfo.nameofguild");
  waitForTheWindowOf(player.waitFor("joinguild.labenButten.encounterwar"));
  signUpAndRunTheGuildBattle();
  bool seen = false;
  const auto watch = [&] {
    seen = seen || player.seesText("强化一次武器");
    return false;
  };
  player.click("joinguild.encounterWar.battleFighting.bigRedBtn");
  player.waitUntil(
      "the turn's report", [&] { return watch() || player.sees("zhanbao.inforeport.0.lookInfo"); }, 60s);
  EXPECT_FALSE(seen) << "the card over the battle";
  heard->listen(FightNote::PLAYBACK_END);
  const int asked = server.countReceived(10057);
  player.clickAtUntil([this] { return search::middleOf(player.waitFor("zhanbao.inforeport.0.lookInfo")); },
                      "the replay", [&] { return server.countReceived(10277) > 0; });
  player.waitUntil(
      "the replay's end", [&] { return heard->count(FightNote::PLAYBACK_END) > 0; }, 120s);
  player.wait(1100ms);
  player.clickAtUntil(
      [] {
        return rt::Point{60, 200};
      },
      "the battle again", [&] { return player.sees("bossWin.collTime.getOut"); });
  keepWatchingUntilTheTown(asked, watch, seen,
                           {.scene = "a while in the battle",
                            .seenThere = "the card over the battle after a replay",
                            .inTheTown = "the card in the town"});
}

/// The war ends on the wall clock while the report's close is held: lifted once the view has gone, the press opens
/// nothing in the town, where the mouse build's event grid holds 嘟嘟顶顶 at the close's place.
TEST_P(RealClockJourney, APressHeldOnTheGuildBattlesReportAsTheWarEndsOpensNothingInTheTown) {
  server.prepare([](sandbox::Player& p) {
    p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
    p.state<sandbox::Character>().guildName = "海狼帮";
    p.state<sandbox::Events>().guildBattle = 1;
  });
  player.logIn(GetParam(), {1136, 640});
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  openFromMainBar("guildSp.guild", 700, "the guild home", "joinguild.leftListInfo.nameofguild");
  waitForTheWindowOf(player.waitFor("joinguild.labenButten.encounterwar"));
  signUpAndRunTheGuildBattle();
  player.click("joinguild.encounterWar.battleFighting.bigRedBtn");
  const rt::Point close = search::middleOf(player.waitFor("zhanbao.close_zhanbao", 60s));
  server.player().announce("guildBattleNext");
  player.waitUntil(
      "the turn's last second", [&] { return player.textOf("bossWin.collTime.definiteTime") == "00:00:00"; }, 30s);
  rt::stage()->pointerMove(close);
  rt::stage()->pointerPress(close);
  player.waitUntil(
      "the view gone", [&] { return !player.sees("bossWin.collTime.getOut"); }, 30s);
  rt::stage()->pointerRelease(close);
  if (isTouch()) rt::stage()->pointerLeave();
  player.waitUntil(
      "the town", [&] { return player.seesText("本次遭遇战已结束") && rt::stage()->mouseChildren(); }, 30s);
  player.wait(1500ms);
  EXPECT_FALSE(player.seesText("头盔跳跳消耗")) << "the press opened 嘟嘟顶顶";
}

TEST_P(RealClockJourney, TheFirstStagesPlotWaitsForItsEffectsAndIsClickedThrough) {
  server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().flags.erase(401); });
  player.logIn(GetParam());
  player.click("worldmap");
  player.click(player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2001"));
  player.click("storyMode.enter");
  // The veteran's list opens at its last page.
  player.clickAtUntil([this] { return search::middleOf(player.waitFor("allRound.leftarrow")); }, "the first stage",
                      [this] { return player.seesText("【第1话】"); });
  const auto title = search::byText("【第1话】");
  for (const auto& button : player.findAll("goFight")) {
    if (button->isWithin(*title->parent())) player.click(button);
  }
  const auto plot = [] { return PlotHelper::getInstance()->plotWin.lock().as<script::ScriptPlotWin>(); };
  player.waitUntil(
      "the plot", [&] { return plot() && plot()->isPlaying(); }, 60s);
  player.waitForText("起锚");
  // The letterbox and the dialogue's band are dark by design; the scene between them is drawn.
  player.waitUntilDrawn({300, 150, 650, 250});
  screenshot("real-story-plot");
  player.clickAtUntil([] { return rt::Point{625, 300}; }, "the plot's end", [&] { return !plot()->isPlaying(); });
  player.waitUntil("the stage",
                   [] { return rt::stage()->mouseChildren() && !SceneUtils::sceneRole()->getAllMonster().empty(); });
  EXPECT_TRUE(role()->hasFlag(401));
}

/// The blessing waits for its portraits and figure, the jump game for its three clips and the gold draw for its strip.
TEST_P(RealClockJourney, TheBlessingTheJumpGameAndTheGoldDrawWaitForTheirFiles) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Events>().activities.insert(83);
    visitor.state<sandbox::Events>().activities.insert(303);
  });
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  clickInSecondBar(player, isTouch(), "serviveEnterSp.serviveEnter");
  player.waitForText("红胡子");
  player.click("blessWin.rightPanel.infoBox.0.buttonQF");
  player.waitForRequest(10301);
  player.waitForText("获得");
  player.waitUntilDrawn(wholeScreen(), kDrawnAtMostBlack);
  screenshot("real-blessing");
  // Meanwhile the server's other captains bless, and 刷新 shows it.
  const std::string mine = player.textOf("blessWin.leftPanel.sysTip");
  player.wait(std::chrono::milliseconds(6500));
  player.click("blessWin.leftPanel.refurbish");
  player.waitUntil("another captain's blessing", [&] {
    const std::string list = player.textOf("blessWin.leftPanel.sysTip");
    return list != mine && list.find(role()->roleName() + "获得") != 0;
  });
  player.click("blessWin.close");
  player.waitUntilGone("blessWin.close");

  clickInSecondBar(player, isTouch(), "jumpDudurSp.jumpDudur");
  player.waitFor("jumpWin.dingBtn");
  player.waitUntil("the jump button", [this] { return !player.find("jumpWin.dingBtn").cast<Button>()->disabled(); });
  player.click("jumpWin.dingBtn");
  player.waitForRequest(10298);
  player.waitUntil("the input back after the throw",
                   [this] { return !player.find("jumpWin.dingBtn").cast<Button>()->disabled(); });
  screenshot("real-jump-game");
  player.click("jumpWin.close");
  player.waitUntilGone("jumpWin.dingBtn");

  clickInSecondBar(player, isTouch(), "GoldMain.GoldMains");
  player.waitFor("gold.bt");
  player.waitUntil("the draw offered", [this] { return !player.find("gold.bt").cast<Button>()->disabled(); });
  player.click("gold.bt");
  player.waitForText("您获得：150金币", std::chrono::seconds(60));
  screenshot("real-gold-draw");
  player.click("close");
  player.waitUntilGone("gold.bt");
}

// A new captain who has crossed the lava walk, his first chapters behind him, follows the tracer on through the
// crater's fight and into the first chapter's instance, its screens and portals coming as they come.
/// After an instance's wave the player taps his way up the beach; the go arrow still leads him into the portal, and the
/// next wave's monster comes, as the pictures and the replies arrive.
TEST_P(RealClockJourney, TheArrowLeadsIntoAnInstancesNextWaveFromUpTheBeach) {
  server.prepare(
      [](sandbox::Player& visitor) { visitor.state<sandbox::Voyage>().runs[2004] = {.stageId = 200451, .beaten = 0}; });
  player.logIn(GetParam(), {960, 540});
  heard->listen({FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, FightNote::PLAYBACK_END});
  player.click("worldmap");
  player.click(player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2004"));
  player.click("transcriptFB");
  player.click("enter_repeat");
  fightTheNextMonster(1, true);
  const auto scene = SceneUtils::gameSceneInstance();
  const auto captain = SceneUtils::currentPlayer();
  player.waitUntil("the portal", [&] { return scene->transferMC->visible() && scene->go->visible(); });
  untilTheCaptainStands(player);
  player.clickAt(groundAt(captain->x() + 60, captain->y() - 145));
  untilTheCaptainStands(player);
  ASSERT_LT(captain->y(), 900) << "the tap did not take him up the beach";
  const rt::Rect arrow = search::drawnBoxOf(scene->go);
  player.clickAtUntil(
      [&] {
        return rt::Point{arrow.x + arrow.width / 2, arrow.y + arrow.height / 2};
      },
      "the next wave", [&] { return !scene->transferMC->visible(); });
  player.waitUntil("the next wave's monster", [] {
    const auto monsters = SceneUtils::sceneRole()->getAllMonster();
    return !monsters.empty() && monsters.front()->monsterOrder == 2;
  });
  screenshot("real-instance-next-wave");
}

TEST_P(RealClockJourney, TheStoryGoesOnPastTheCraterIntoTheInstances) {
  // Its fights play at their own pace, some two minutes of them; the game clock's road plays the mouse build's and
  // the instances after.
  if (!isTouch()) GTEST_SKIP() << "played in the touch build";
  server.prepare([](sandbox::Player& captain) {
    auto& character = captain.state<sandbox::Character>();
    character.seeTheStory(captain);
    // Where the road before leaves him: every story stage before the crater cleared, the level that it gave.
    character.level = 12;
    auto& clears = captain.state<sandbox::Voyage>().clears;
    const std::vector<int> cleared = {200101, 200102, 200103, 200104, 200105, 200106, 200107, 200108, 200109,
                                      200201, 200202, 200203, 200204, 200301, 200302, 200401, 200402};
    for (const int stage : cleared) clears[stage] = 1;
    // And the stages that those clears have opened: the crater, and the first instances of the chapters behind him.
    for (const int stage : cleared) {
      for (const sandbox::Row& next : captain.sheet("BattleSystem_StageData").where("Opens_After", stage)) {
        clears.emplace(next.number("Stage_ID"), 0);
      }
    }
    auto& tasks = captain.state<sandbox::Tasks>().tasks;
    for (int task = 1001; task < 1018; ++task) tasks[task] = {sandbox::Tasks::kClaimed, 0, 0};
    tasks[1018] = {sandbox::Tasks::kInProgress, 0, 0};
  });
  player.logIn(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount);
  if (!isTouch()) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  meetTheActivities();
  CaptainsRoad road(player);
  std::vector<std::string> stages;
  for (int step = 0; step < 6 && stages.size() < 2; ++step) {
    const std::string followed = road.followTheNextTask();
    if (followed.empty()) break;
    if (followed != "claim") stages.push_back(followed);
  }
  EXPECT_EQ(stages, (std::vector<std::string>{"火山口决战", "海蚀洞窟"}));
  screenshot("real-past-the-crater");
}

}  // namespace
}  // namespace kesra::test

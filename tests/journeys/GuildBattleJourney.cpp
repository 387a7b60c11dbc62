#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/FightNote.h"
#include "modules/unionbattle/model/QelUnionBattleProxy.h"
#include "modules/unionbattle/view/UnionBattlePanel.h"
#include "modules/unionbattle/view/player/UnionBattlePlayer.h"
#include "modules/unionbattle/view/wnd/UnionBattleWnd.h"
#include "res/animation/MovieClipLoader.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/GuildBattle.h"
#include "sandbox/server/features/Tasks.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/utils/MenuManageVO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;
using sandbox::Body;
using sandbox::GuildWorld;
using sandbox::Player;

constexpr int kGuildBattleSea = 300102;
constexpr std::int64_t kGuildBattleBigFight = (std::int64_t{1} << 32) + 77;

/// Runs a look in every frame until stopped.
class EveryFrame : public rt::Object {
 public:
  explicit EveryFrame(std::function<void()> look) : look_(std::move(look)) {
    rt::stage()->on(rt::EnterFrame, {this, &EveryFrame::look});
  }
  void stop() { rt::stage()->off(rt::EnterFrame, {this, &EveryFrame::look}); }

 private:
  void look() { look_(); }
  std::function<void()> look_;
};

/// A chief of 海狼帮, with the guild battle in the state that the test gives.
class GuildBattleJourney : public BothBuildsJourney {
 protected:
  void logInAtPhase(int phase, rt::Size screen = {1250, 650}) {
    server.prepare([phase](Player& p) {
      p.state<sandbox::Character>().guildId = GuildWorld::kOwnGuild;
      p.state<sandbox::Character>().guildName = "海狼帮";
      p.state<GuildWorld>().post = GuildWorld::kChief;
      p.state<sandbox::Events>().guildBattle = phase;
    });
    player.logIn(GetParam(), screen);
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    heard->listen({MainType::MENU_MANAGE, fight::FightNote::UNION_BATTLE_START, fight::FightNote::PLAYBACK_END,
                   MainType::SHOW, MainType::HIDE});
    townMap = role()->mapID();
  }
  void openEncounterTab() {
    clickInMainBar(player, isTouch(), "guildSp.guild");
    player.waitFor("joinguild.labenButten.encounterwar");
    player.wait(500ms);
    player.click("joinguild.labenButten.encounterwar");
    player.wait(800ms);
  }
  /// The war moves on, as the server's clock would move it.
  void nextPhase() {
    server.player().announce("guildBattleNext");
    player.wait(800ms);
  }
  /// Signed up, the war begun, and the live view entered from the guild window.
  void enterTheWar() {
    openEncounterTab();
    player.click("joinguild.encounterWar.listRanking.bigRedBtn");
    player.wait(800ms);
    nextPhase();
    nextPhase();
    enterFromTheTab();
  }
  /// Runs `look` on each of the screens in turn, each in an app of its own, with its own ear for the notifications.
  void onEachScreenAnew(std::span<const rt::Size> screens, const std::function<void(rt::Size)>& look) {
    onEachScreen(screens, [&](rt::Size screen) {
      heard = rt::make<Overheard>();  // the last app's went with it
      look(screen);
    });
  }
  /// The same, in the live view of a war just begun.
  void inTheWarOnEachScreen(std::span<const rt::Size> screens, const std::function<void(rt::Size)>& look) {
    onEachScreenAnew(screens, [&](rt::Size screen) {
      logInAtPhase(1, screen);
      enterTheWar();
      look(screen);
    });
  }
  void enterFromTheTab() {
    player.click("joinguild.encounterWar.battleFighting.bigRedBtn");
    player.waitFor("bossWin.collTime.getOut");
    player.wait(500ms);
  }

  static rt::Ref<unionbattle::QelUnionBattleVO> battle() {
    return rt::facade().retrieveProxy<unionbattle::QelUnionBattleProxy>()->m_Data;
  }
  static rt::Ref<unionbattle::UnionBattleWnd> window() {
    const auto panel =
        rt::facade().retrieveMediator("QelUnionBattleMediator")->viewComponent().cast<unionbattle::UnionBattlePanel>();
    return panel ? panel->wnd() : nullptr;
  }
  static int sceneID() {
    const auto scene = SceneUtils::gameScene();
    return scene && scene->sceneInfo() ? scene->sceneInfo()->Scene_ID : 0;
  }
  std::vector<int> screens() const {
    std::vector<int> types;
    for (const auto& body : heard->bodies(MainType::MENU_MANAGE)) types.push_back(body.as<MenuManageVO>()->type);
    return types;
  }
  /// Until the turn has been played and applied.
  void waitForTurn(int turn) {
    player.waitUntil(
        "turn " + std::to_string(turn) + " played", [&] { return battle()->m_CurrPlayEndTurn == turn; }, 60s);
  }
  /// Out of a replayed duel, as a player leaves it.
  void leaveTheReplay() {
    player.waitUntil(
        "the replay's end", [&] { return heard->count(fight::FightNote::PLAYBACK_END) > 0; }, 120s);
    player.wait(1100ms);
    player.clickAt({60, 200});
  }
  void waitUntilHome() {
    player.waitUntilGone("bossWin.collTime.getOut", 30s);
    player.waitUntil("the town", [&] { return role()->mapID() == townMap && rt::stage()->mouseChildren(); });
  }

  rt::Ref<Overheard> heard = rt::make<Overheard>();
  int townMap = 0;
};

TEST_P(GuildBattleJourney, SignsUpWatchesTheTurnsAndLeaves) {
  logInAtPhase(1);
  const int stateAsked = server.countReceived(10222);
  openEncounterTab();
  EXPECT_GT(server.countReceived(10222), stateAsked);
  // The touch builds make the guild window anew at each opening; its sign-up is still heard once.
  player.click("joinguild.close");
  player.waitUntilGone("joinguild.labenButten.encounterwar");
  openEncounterTab();
  player.click("joinguild.encounterWar.listRanking.bigRedBtn");
  player.wait(800ms);
  EXPECT_EQ(server.countReceived(10225), 1);
  screenshot("guildbattle-signup");

  nextPhase();
  nextPhase();
  enterFromTheTab();
  EXPECT_EQ(sceneID(), kGuildBattleSea);
  EXPECT_EQ(screens().back(), MenuType::kFactionWarFight);
  EXPECT_GE(server.countReceived(10227), 1);
  EXPECT_GE(server.countReceived(10226), 1);
  player.waitForText("公会遭遇战活动");
  player.wait(2200ms);
  // Ships in the lanes, between their sailing in and their hits.
  player.waitUntil("the duels", [&] {
    return std::ranges::any_of(window()->m_UnionBattlePlayer->playback()->lanes(),
                               [](const auto& lane) { return lane->leftFighter() != nullptr; });
  });
  screenshot("guildbattle-duel");
  EXPECT_TRUE(player.seesText("海狼帮")) << "the ships sail under the player's guild";
  // The top box shows only the activity's part: the island war's boss and its plate stay out of the battle.
  const auto top = window()->m_bossWin;
  for (int i = 0; i < top->numChildren(); ++i) {
    const auto part = top->getChildAt(i);
    if (part != window()->m_bossWin_collTime) {
      EXPECT_FALSE(part->visible()) << part->name();
    }
  }
  player.wait(4s);
  player.waitForText("剩余HP:");
  screenshot("guildbattle-turn");

  player.click("bossWin.collTime.getOut");
  waitUntilHome();
  EXPECT_EQ(screens().back(), MenuType::kTown);
}

/// A player who never signed up is told so by the running war's button, each time he presses it, and stays in town.
TEST_P(GuildBattleJourney, TheRunningWarTellsAPlayerNotSignedUpSo) {
  logInAtPhase(3);
  openEncounterTab();
  player.waitForText("正在进行中");
  for (int press = 0; press < 2; ++press) {
    player.click("joinguild.encounterWar.battleFighting.bigRedBtn");
    player.waitForText("您尚未报名");
    player.waitUntil(
        "the text gone", [&] { return !player.seesText("您尚未报名"); }, 10s);
  }
  EXPECT_FALSE(player.sees("bossWin.collTime.getOut"));
  EXPECT_TRUE(player.sees("joinguild.encounterWar.battleFighting.bigRedBtn"));
}

/// Turn 2 is a bye for the player; by turn 4 the guild has nobody left: the guild-lost image spins, then home.
/// Once signed up, the tab counts down to what comes next: the sign-up's close while it is open, and the war's start
/// once it has closed, rather than resting at 00:00 over "活动尚未开始".
TEST_P(GuildBattleJourney, AfterTheSignUpTheTabCountsDownToTheWarsStart) {
  logInAtPhase(1);
  openEncounterTab();
  const std::string signUp = player.digitsOf("joinguild.encounterWar.listRanking.timeNumber");
  EXPECT_TRUE(signUp > "0900" && signUp <= "1000") << "ten minutes of sign-up, less what has passed: " << signUp;
  player.click("joinguild.encounterWar.listRanking.bigRedBtn");
  player.wait(800ms);
  nextPhase();
  player.waitUntil("the sign-up closed", [&] { return player.sees("joinguild.encounterWar.battleFighting"); });
  EXPECT_EQ(player.textOf("joinguild.encounterWar.battleFighting.bigRedBtn"), "活动尚未开始");
  const std::string before = player.digitsOf("joinguild.encounterWar.battleFighting.timeNumber");
  EXPECT_TRUE(before > "0400" && before <= "0500") << "five minutes to the war: " << before;
  player.wait(2s);
  EXPECT_LT(player.digitsOf("joinguild.encounterWar.battleFighting.timeNumber"), before) << "the count runs";
  screenshot("guildbattle-before-the-war");
}

/// On the clock the open tab counts what the server keeps: after the sign-up it still counts to the sign-up's close,
/// which signing up does not move, and once that has come, to the war's start, which is still some seconds away.
TEST_P(GuildBattleJourney, OnTheClockTheOpenTabCountsWhatTheServerKeeps) {
  server.prepare([](Player& p) { p.announce("guildWarOnTheClock"); });
  logInAtPhase(1);
  openEncounterTab();
  player.click("joinguild.encounterWar.listRanking.bigRedBtn");
  player.wait(1s);
  const auto& battle = server.player().state<sandbox::GuildBattle>();
  const auto shownSeconds = [&](const char* page) {
    const std::string digits = player.digitsOf(fmt::format("joinguild.encounterWar.{}.timeNumber", page));
    return std::stoi(digits.substr(0, 2)) * 60 + std::stoi(digits.substr(2, 2));
  };
  const auto serverSeconds = [&] { return (battle.stateEndsMs - server.player().nowMs()) / 1000.0; };
  EXPECT_NEAR(shownSeconds("listRanking"), serverSeconds(), 2) << "the sign-up's close";
  player.waitUntil(
      "the sign-up closed", [&] { return player.sees("joinguild.encounterWar.battleFighting"); }, 150s);
  player.wait(1s);
  ASSERT_GT(battle.stateEndsMs, server.player().nowMs()) << "the war has not begun";
  EXPECT_NEAR(shownSeconds("battleFighting"), serverSeconds(), 2) << "the war's start";
}

/// On the clock the guild has fighters for as long as the war runs: entered late in it, the live view shows them and
/// waits for the next turn, and the war's end sends the player home with "本次遭遇战已结束", not the guild-lost image.
TEST_P(GuildBattleJourney, OnTheClockTheGuildFightsToTheWarsEndWhichIsTold) {
  server.prepare([](Player& p) { p.announce("guildWarOnTheClock"); });
  logInAtPhase(1);
  openEncounterTab();
  player.click("joinguild.encounterWar.listRanking.bigRedBtn");
  const auto& war = server.player().state<sandbox::GuildBattle>();
  const auto fighting = [&] { return server.player().state<sandbox::Events>().guildBattle == 3; };
  player.waitUntil("the war", fighting, 150s);
  player.waitUntil(
      "late in the war", [&] { return server.player().nowMs() - war.startMs >= 40'000; }, 60s);
  enterFromTheTab();
  bool guildLost = false, alwaysFighters = true;
  player.waitUntil(
      "the war's end told",
      [&] {
        if (window() && window()->m_guildLost && window()->m_guildLost->visible()) guildLost = true;
        const auto turn = battle()->m_CurrBattleResult;
        if (turn && turn->activityState == 3 && turn->fightPowerCount <= 0 && !turn->m_bPlayEnd) alwaysFighters = false;
        return player.seesText("本次遭遇战已结束");
      },
      60s);
  EXPECT_FALSE(fighting()) << "the war told over while it runs";
  EXPECT_TRUE(alwaysFighters) << "a turn of the war without the guild's fighters";
  EXPECT_FALSE(guildLost) << "the guild lost while the war went on";
  waitUntilHome();
}

TEST_P(GuildBattleJourney, OnTheLargeScreenTheLanesBeginAtTheSea) {
  logInAtPhase(1, {1920, 1080});
  enterTheWar();
  const auto& lanes = window()->m_point_leftPoint;
  ASSERT_EQ(lanes.size(), 4u);
  // The scene's horizon lies a little above the middle of the large screen; the sky above it holds no ship.
  EXPECT_GE(lanes.front()->getBounds(rt::stage()).y, 540);
  EXPECT_LE(lanes.back()->getBounds(rt::stage()).y, 1080 - 40);
  screenshot("guildbattle-large");
}

TEST_P(GuildBattleJourney, TheTurnsTitleStandsClearOfTheEventsBoxAndTheFightersOnEveryScreen) {
  const rt::Size screens[] = {{800, 480}, {960, 640}, {1250, 650}};
  inTheWarOnEachScreen(screens, [&](rt::Size screen) {
    waitForTurn(1);
    const rt::Rect title = player.find("fightTitle.bg")->getBounds(rt::stage());
    for (const char* key : {"bossWin.collTime.bg", "ourTeamFighter.maxView.bg"}) {
      ASSERT_TRUE(player.sees(key)) << key;
      EXPECT_FALSE(title.intersects(player.find(key)->getBounds(rt::stage()))) << "the turn's title lies on " << key;
    }
    EXPECT_TRUE(title.x >= 0 && title.right() <= screen.width) << "the turn's title leaves the screen";
    // Its countdown reads minutes and seconds: a colon stands between the second digit and the third.
    const auto& digits = window()->m_fightTitle_timeNumber;
    ASSERT_EQ(digits.size(), 4u);
    ASSERT_TRUE(player.sees("fightTitle.twoPoint"));
    EXPECT_EQ(player.textOf("fightTitle.twoPoint"), ":");
    const rt::Rect colon = player.find("fightTitle.twoPoint")->getBounds(rt::stage());
    const double middle = colon.x + colon.width / 2;
    EXPECT_GT(middle, digits[1]->getBounds(rt::stage()).right() - 2);
    EXPECT_LT(middle, digits[2]->getBounds(rt::stage()).x + 2);
  });
}

TEST_P(GuildBattleJourney, OnTheSmallScreenTheShipsSailClearOfTheBoxes) {
  logInAtPhase(1, {800, 480});
  enterTheWar();
  // An own ship's name begins 30 left of its stand point; the fighters' names in their box would lie over it.
  const double fighters = player.find("ourTeamFighter.maxView.bg")->getBounds(rt::stage()).right();
  for (const auto& lane : window()->m_point_leftPoint) EXPECT_GE(lane->getBounds(rt::stage()).x - 30, fighters);
  EXPECT_FALSE(player.find("fightTitle.bg")
                   ->getBounds(rt::stage())
                   .intersects(player.find("bossWin.collTime.bg")->getBounds(rt::stage())));
}

// A lane's ship carries its guild and its name above it: on the low screens, too, they stand clear of the ship and
// the bar of the lane above, where the ships wait, as they sail and where they meet.
TEST_P(GuildBattleJourney, OnTheLowScreensEachShipsLabelsStandClearOfTheShipAbove) {
  const rt::Size screens[] = {{800, 480}, {960, 540}, {960, 640}};
  inTheWarOnEachScreen(screens, [&](rt::Size) {
    int looks = 0, ships = 0;
    for (int frame = 0; frame < 120 && battle()->m_CurrPlayEndTurn < 1; ++frame) {
      player.wait(100ms);
      std::vector<rt::Ref<unionbattle::UnionBattleShipPlayer>> shown;
      std::function<void(const rt::Ref<rt::Node>&)> visit = [&](const rt::Ref<rt::Node>& node) {
        if (const auto ship = node.as<unionbattle::UnionBattleShipPlayer>(); ship && ship->shipPlayer()) {
          shown.push_back(ship);
        } else if (const auto group = node.as<rt::Container>()) {
          for (const auto& child : group->children()) visit(child);
        }
      };
      visit(window());
      if (shown.size() < 4) continue;
      ++looks;
      ships = std::max(ships, int(shown.size()));
      for (const auto& ship : shown) {
        const rt::Rect hull = ship->shipPlayer()->getBounds(rt::stage());
        for (const auto& other : shown) {
          if (other == ship || other->y() <= ship->y()) continue;
          for (const auto& child : other->children()) {
            const auto text = child.as<rt::TextBox>();
            if (!text) continue;
            // The letters, not the field, which is of the default size.
            const rt::Point at = text->localToGlobal({0, 0});
            const rt::Rect label{at.x, at.y, text->textWidth() + 4, text->textHeight() + 4};
            EXPECT_FALSE(label.intersects(hull)) << "a label at " << label.y << " over a ship from " << hull.y << " to "
                                                 << hull.bottom() << ", frame " << frame;
          }
        }
      }
      if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(looks, 10);
    EXPECT_GE(ships, 4);
  });
}

TEST_P(GuildBattleJourney, OnTheLargeScreenTheFightersTheTurnAndTheReportAreLarge) {
  logInAtPhase(1, {1920, 1080});
  enterTheWar();
  waitForTurn(1);
  player.waitFor("zhanbao.close_zhanbao");
  player.wait(600ms);
  // Half as large again as on the small screen, as the event's box beside them is; the report 1.3 times.
  for (const auto& [key, width, height] : {std::tuple{"ourTeamFighter.maxView.bg", 450, 450},
                                           std::tuple{"fightTitle.bg", 510, 120}, std::tuple{"zhanbao.bg", 650, 720}}) {
    ASSERT_TRUE(player.sees(key)) << key;
    const rt::Rect box = player.find(key)->getBounds(rt::stage());
    EXPECT_NEAR(box.width, width, 2) << key;
    EXPECT_NEAR(box.height, height, 2) << key;
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= 1920 && box.bottom() <= 1080) << key << " leaves the screen";
  }
  const auto fighter = player.find("ourTeamFighter.maxView.infoCanChoice.0.bloodText").cast<TextField>();
  ASSERT_TRUE(fighter);
  EXPECT_GE(fighter->defaultTextFormat().size.value_or(0), 22) << "the fighters' lines are read at the screen's size";
  screenshot("guildbattle-report-large");
}

TEST_P(GuildBattleJourney, TheReportStandsOverTheBattlesOwnPanels) {
  const rt::Size screens[] = {{800, 480}, {960, 640}};
  inTheWarOnEachScreen(screens, [&](rt::Size screen) {
    waitForTurn(1);
    player.waitFor("zhanbao.close_zhanbao");
    player.wait(600ms);
    // Nothing of the battle's window that is drawn after the report lies over it: not the fighters' box, the turn's
    // title or the waiting plate.
    const auto report = player.find("zhanbao");
    ASSERT_TRUE(report);
    const rt::Rect paper = search::drawnBoxOf(player.find("zhanbao.bg"));
    const search::Nodes drawn = search::shownFrom(window());
    const auto at = std::find(drawn.begin(), drawn.end(), report);
    ASSERT_NE(at, drawn.end());
    std::vector<std::string> over;
    for (auto later = at + 1; later != drawn.end(); ++later) {
      if ((*later)->parent() != window()) continue;
      const rt::Rect box = search::drawnBoxOf(*later);
      if (box.width > 0 && box.height > 0 && box.intersects(paper)) over.push_back(search::pathOf(*later));
    }
    EXPECT_THAT(over, testing::IsEmpty()) << "drawn over the report";
    screenshot(fmt::format("guildbattle-report-on-top-{}", screen.width));
  });
}

/// The report, centred on the screen, stands beside the fighters' list where the screen is wide enough for both: from
/// 960 wide the list is narrower, so that no row's win mark or count and not its 战报 lie under the report's edge. The
/// turn's title and its countdown and the event's box's countdown read whole above it or beside it. At 800 wide the
/// report, as high as the screen, covers its middle 500 pixels, and the list lies under it.
TEST_P(GuildBattleJourney, TheReportLeavesTheFightersListWholeBesideIt) {
  const rt::Size screens[] = {{960, 540}, {960, 640}, {1024, 768}, {1136, 640}, {1250, 650}};
  inTheWarOnEachScreen(screens, [&](rt::Size screen) {
    waitForTurn(1);
    player.waitFor("zhanbao.close_zhanbao");
    player.wait(600ms);
    const rt::Rect report = search::drawnBoxOf(player.find("zhanbao.bg"));
    for (const char* key :
         {"ourTeamFighter.maxView.bg", "ourTeamFighter.maxView.lookscro",
          "ourTeamFighter.maxView.infoCanChoice.0.timeNumber", "ourTeamFighter.maxView.scrollBar.uparrow"}) {
      ASSERT_TRUE(player.sees(key)) << key;
      const rt::Rect part = search::drawnBoxOf(player.find(key));
      EXPECT_LE(part.right(), report.x) << key << " under the report, which begins at " << report.x;
    }
    // The report's title ribbon and close, which stand above its frame, as well.
    const rt::Rect whole = search::drawnBoxOf(player.find("zhanbao"));
    for (const char* key : {"fightTitle.numberFight", "fightTitle.timeNumber", "fightTitle.twoPoint",
                            "bossWin.collTime.mapName", "bossWin.collTime.definiteTime"}) {
      ASSERT_TRUE(player.sees(key)) << key;
      // Where the fields stand: a text draws no pixels of its own to find. Their ends, half way down, lie off it.
      const rt::Rect part = player.find(key)->getBounds(rt::stage());
      const double middle = part.y + part.height / 2;
      for (const rt::Point end : {rt::Point{part.x + 2, middle}, rt::Point{part.right() - 2, middle}}) {
        EXPECT_FALSE(whole.contains(end)) << key << " at " << part.x << ".." << part.right() << " under the report, "
                                          << whole.x << ".." << whole.right() << " from " << whole.y;
      }
    }
    screenshot(fmt::format("guildbattle-report-beside-the-list-{}x{}", screen.width, screen.height));
  });
}

TEST_P(GuildBattleJourney, TheReportOverTheGuildWindowTakesItsTitlesPlace) {
  const rt::Size screens[] = {{1920, 1080}, {960, 640}, {800, 480}};
  onEachScreenAnew(screens, [&](rt::Size screen) {
    logInAtPhase(4, screen);
    openEncounterTab();
    player.waitForText("黑帆会");
    player.click("joinguild.encounterWar.listRanking.fighting");
    player.waitFor("zhanbao.close_zhanbao");
    player.wait(800ms);
    // The report is as high as the guild window and centred as it is: its title ribbon, as wide, lies on the
    // guild's, and no second ribbon shows just below the first.
    const rt::Rect guild = player.find("joinguild.bg")->getBounds(rt::stage());
    const rt::Rect report = player.find("zhanbao.bg")->getBounds(rt::stage());
    EXPECT_NEAR(report.y, guild.y, 1) << "the report's title at " << report.y << ", the guild's at " << guild.y;
    EXPECT_NEAR(report.bottom(), guild.bottom(), 1);
    // Every line's result and look button stand on the lines' dark glass, not on the frame beside it.
    const rt::Rect glass = player.find("zhanbao.reportBg")->getBounds(rt::stage());
    for (const char* key :
         {"zhanbao.inforeport.0.winImage", "zhanbao.inforeport.0.lookInfo", "zhanbao.inforeport.0.txt_inforeport"}) {
      EXPECT_TRUE(glass.contains(player.find(key)->getBounds(rt::stage()))) << key;
    }
    screenshot(fmt::format("guildbattle-report-over-guild-{}", screen.width));
  });
}

TEST_P(GuildBattleJourney, ByeTimeOutsAndTheLastFighterLostSpinsThenGoesHome) {
  logInAtPhase(1);
  enterTheWar();
  waitForTurn(1);
  // The turn's duels applied: the player's HP after it, and a win for every fighter.
  EXPECT_EQ(player.textOf("ourTeamFighter.maxView.infoCanChoice.0.bloodText"), "剩余HP:85%");
  EXPECT_EQ(battle()->m_CurrBattleResult->fightPowerList.at(0).winCount, 1);
  const int turnsAsked = server.countReceived(10227), reportsAsked = server.countReceived(10226);
  player.waitForText("本局轮空", 30s);
  EXPECT_EQ(server.countReceived(10227), turnsAsked + 1) << "the time-out asks for the turn";
  EXPECT_EQ(server.countReceived(10226), reportsAsked + 1) << "and for the report";
  waitForTurn(2);
  player.waitUntil(
      "the guild lost", [&] { return window() && window()->m_guildLost && window()->m_guildLost->visible(); }, 60s);
  // It spins about its middle, which stays where the image rests.
  const auto middle = [&] {
    const rt::Rect box = window()->m_guildLost->globalBounds();
    return rt::Point{box.x + box.width / 2, box.y + box.height / 2};
  };
  // It tells the guild's end over the report that the turns leave open.
  const auto lost = window()->m_guildLost;
  const auto home = lost->parent().as<rt::Container>();
  ASSERT_TRUE(home);
  EXPECT_TRUE(window()->m_zhanbao->visible()) << "the report left open";
  EXPECT_EQ(window()->m_zhanbao->parent(), lost->parent());
  EXPECT_GT(home->getChildIndex(lost), home->getChildIndex(window()->m_zhanbao)) << "the plate under the report";
  player.wait(100ms);
  const rt::Point spinning = middle();
  EXPECT_NE(window()->m_guildLost->rotation(), 0);
  player.wait(150ms);
  screenshot("guildbattle-spin");
  player.wait(500ms);
  EXPECT_EQ(window()->m_guildLost->rotation(), 0);
  EXPECT_NEAR(spinning.x, middle().x, 1);
  EXPECT_NEAR(spinning.y, middle().y, 1);
  waitUntilHome();
  EXPECT_EQ(screens().back(), MenuType::kTown);
}

/// A duel replayed from the live view: the whole fight id, and a turn that came meanwhile plays on the way back.
TEST_P(GuildBattleJourney, AReplayReturnsToTheBattleWhereTheTurnThatCameMeanwhilePlays) {
  logInAtPhase(1);
  enterTheWar();
  waitForTurn(1);
  player.waitFor("zhanbao.inforeport.0.lookInfo");
  player.click("zhanbao.inforeport.0.lookInfo");
  player.waitForRequest(10277);
  EXPECT_EQ(server.received(10277), Body().u32(0).u64(kGuildBattleBigFight));
  EXPECT_TRUE(battle()->m_bInLookingFight);
  // The duel is replayed on a beach of the war's own, with no title: the arena's plate named it the arena.
  player.waitUntil("the duel's beach", [] { return sceneID() != kGuildBattleSea && sceneID() != 0; });
  EXPECT_EQ(SceneUtils::gameScene()->sceneInfo()->Title, "");
  EXPECT_FALSE(player.seesText("竞技场"));
  // The next turn comes while the duel is watched: kept, not shown.
  player.waitUntil(
      "turn 2 asked", [&] { return battle()->m_CurrBattleResult->currTurn == 2; }, 30s);
  EXPECT_EQ(battle()->m_CurrPlayEndTurn, 1);
  leaveTheReplay();
  player.waitFor("bossWin.collTime.getOut");
  EXPECT_EQ(sceneID(), kGuildBattleSea);
  EXPECT_EQ(screens().back(), MenuType::kFactionWarFight);
  waitForTurn(2);
  player.click("bossWin.collTime.getOut");
  waitUntilHome();
}

/// The war ends while the live view is open, then again while a duel is replayed: "本次遭遇战已结束" and home.
TEST_P(GuildBattleJourney, TheEndOfTheWarSendsThePlayerHomeAlsoAfterAReplay) {
  logInAtPhase(1);
  enterTheWar();
  waitForTurn(1);
  nextPhase();  // over
  player.waitForText("本次遭遇战已结束", 30s);
  waitUntilHome();
  EXPECT_EQ(battle()->m_CurrPlayEndTurn, -1);

  // The next war, entered again from the guild window.
  nextPhase();
  nextPhase();
  nextPhase();
  heard->clear();
  openEncounterTab();
  enterFromTheTab();
  waitForTurn(1);
  player.click("zhanbao.inforeport.0.lookInfo");
  player.waitForRequest(10277);
  nextPhase();  // over, while the duel plays
  player.waitUntil(
      "the end reported", [&] { return battle()->m_CurrBattleResult->activityState == 4; }, 30s);
  EXPECT_FALSE(player.seesText("本次遭遇战已结束"));
  const auto before = screens().size();
  leaveTheReplay();
  player.waitForText("本次遭遇战已结束");
  waitUntilHome();
  const auto after = screens();
  ASSERT_GT(after.size(), before);
  EXPECT_EQ(std::count(after.begin() + static_cast<std::ptrdiff_t>(before), after.end(), MenuType::kFactionWarFight), 0)
      << "no battle screen once the player has been sent home";
  EXPECT_EQ(after.back(), MenuType::kTown);
}

/// After the war: the rankings, and the report over the town, a replay from it returning to the town and the guild.
TEST_P(GuildBattleJourney, AfterTheWarTheTabRanksAndTheReportReplaysAndReturns) {
  logInAtPhase(4);
  server.forgetRequests();
  openEncounterTab();
  std::vector<int> asked;
  for (const auto& request : server.requests()) {
    if (request.id == 10223 || request.id == 10224) asked.push_back(request.id);
  }
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[0], 10224);
  EXPECT_EQ(asked[1], 10223);
  player.waitForText("黑帆会");
  EXPECT_THAT(player.textOf("joinguild.encounterWar.listRanking"), testing::HasSubstr("海狼帮"))
      << "the player's guild is ranked by its name";
  screenshot("guildbattle-rankings");

  const int town = sceneID();
  heard->clear();
  const int turnsAsked = server.countReceived(10227);
  player.click("joinguild.encounterWar.listRanking.fighting");
  player.waitFor("zhanbao.close_zhanbao");
  player.wait(800ms);
  EXPECT_EQ(server.countReceived(10227), turnsAsked) << "the report asks for the report alone";
  EXPECT_GE(server.countReceived(10226), 1);
  EXPECT_FALSE(player.sees("bossWin.collTime.getOut"));
  EXPECT_EQ(sceneID(), town);
  player.waitForText("太走运了！本轮遭遇战轮空，直接进入下一轮！");
  screenshot("guildbattle-report");

  player.click("zhanbao.inforeport.0.lookInfo");
  player.waitForRequest(10277);
  EXPECT_EQ(server.received(10277), Body().u32(0).u64(kGuildBattleBigFight));
  leaveTheReplay();
  player.waitFor("zhanbao.close_zhanbao");
  EXPECT_EQ(sceneID(), town);
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::UNION), 1u);
  player.waitFor("joinguild.labenButten.encounterwar");
  const auto screensSent = screens().size();
  const int mapsAsked = server.countReceived(10122);
  player.click("zhanbao.close_zhanbao");
  player.waitUntilGone("zhanbao.close_zhanbao");
  player.wait(500ms);
  EXPECT_FALSE(window());
  // The report's close sends nobody home and leaves the main screen as it is.
  EXPECT_EQ(server.countReceived(10122), mapsAsked);
  EXPECT_EQ(screens().size(), screensSent);
  EXPECT_EQ(sceneID(), town);
}

/// Report and turn replies that no server should send: the window goes on and still closes.
TEST_P(GuildBattleJourney, BadReportsAndShiplessDuelsLeaveTheWindowWorking) {
  expectFault("end of data");
  logInAtPhase(1);
  enterTheWar();
  waitForTurn(1);
  const auto entry = [](int turn) {
    return Body().u32(turn, 41).text(32, "怒涛帮").u32(9001).text(32, "敌船").u32(1, 2, 1000, 500).u64(5103);
  };
  const Body badReports[] = {
      Player::head().u32(1000, 1).append(entry(0)),
      Player::head().u32(1000, 1).append(entry(-3)),
      Player::head().u32(1000, 2).append(entry(1)).append(entry(2147483647)),
      Player::head().u32(1000, 3).append(entry(1)),  // fewer entries than counted
      Player::head().u32(1000, 2147483647),          // a count far beyond the body
      Player::head().u32(1000),                      // cut before the count
      Body().u32(Player::kSerial),                   // cut at once
  };
  int turn = 7;
  for (const auto& reply : badReports) {
    const int reportsAsked = server.countReceived(10226);
    server.replaceNextReply(10226, reply);
    // A running turn whose only duel has no ships, due again in three seconds.
    server.replaceNextReply(10227, [&turn](Player&, sandbox::Request& request) {
      const Body side = Body().sized(Body().text("海狼帮"));
      request.reply(Player::head()
                        .u32(1, 3, turn++)
                        .u64(3000)
                        .u32(1, Player::kCharacterId, 0)
                        .sized(Body().text("船长"))
                        .u32(40, 0, 3, 0, 2, 0, 0, 1000, 800, 4, 1)
                        .append(side)
                        .u32(Player::kCharacterId, 0)
                        .sized(Body().text("船长"))
                        .u32(40, 3, 2, 1000, 800, 700)
                        .sized(Body().text("怒涛帮"))
                        .u32(9009, 0)
                        .sized(Body().text("敌船"))
                        .u32(40, 2, 1, 900, 900, 0));
    });
    player.waitUntil(
        "the next report", [&] { return server.countReceived(10226) > reportsAsked; }, 30s);
    player.wait(1500ms);
    ASSERT_TRUE(window()) << "the window survives";
    player.click("zhanbao.pageBox.nextPage");
    player.click("zhanbao.pageBox.backPage");
  }
  waitForTurn(turn - 1);
  EXPECT_EQ(player.textOf("zhanbao.pageBox.spotpage").substr(0, 2), "1/");
  player.click("bossWin.collTime.getOut");
  waitUntilHome();
}

/// The chain tracker's card at the screen's right edge would stand over the battle's ships: it leaves as the live view
/// opens, keeps away while the turns play and after a duel's replay, and stands in the town again once the player is
/// home.
TEST_P(GuildBattleJourney, TheChainTrackersCardKeepsAwayFromTheBattleUntilTheTown) {
  const rt::Size screens[] = {{800, 480}, {1250, 650}};
  onEachScreenAnew(screens, [&](rt::Size screen) {
    server.prepare([](Player& p) { p.state<sandbox::Tasks>().putTheChainUnderWay(); });
    logInAtPhase(1, screen);
    player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
    bool seen = false;
    const auto watch = [&] {
      seen = seen || player.seesText("强化一次武器");
      return false;
    };
    enterTheWar();
    player.waitUntil(
        "turn 1 played", [&] { return watch() || battle()->m_CurrPlayEndTurn == 1; }, 60s);
    player.waitUntil("the turn's report", [&] { return watch() || player.sees("zhanbao.inforeport.0.lookInfo"); });
    EXPECT_FALSE(seen) << "the card over the battle";
    screenshot(fmt::format("guildbattle-without-the-chain-card-{}x{}", screen.width, screen.height));
    if (screen.width > 800) {
      player.click("zhanbao.inforeport.0.lookInfo");
      player.waitForRequest(10277);
      leaveTheReplay();
      player.waitUntil("the battle again", [&] { return watch() || player.sees("bossWin.collTime.getOut"); });
      for (int frame = 0; frame < 120 && !seen; ++frame) {
        player.wait(16ms);
        watch();
      }
      EXPECT_FALSE(seen) << "the card over the battle after a replay";
    }
    player.click("bossWin.collTime.getOut");
    waitUntilHome();
    player.waitUntil("the card in the town", [&] { return player.seesText("强化一次武器"); });
  });
}

/// Entered from a map away from the town, the way home waits for the town's map: the chain tracker's card comes back
/// once the town stands, not over the battle's sea while the town is on its way.
TEST_P(GuildBattleJourney, LeftFromAnotherMapTheChainTrackersCardWaitsForTheTown) {
  constexpr int kFactionSea = 4005, kHarbour = 1;
  server.prepare([](Player& p) {
    p.state<sandbox::Tasks>().putTheChainUnderWay();
    p.state<sandbox::Character>().mapId = kFactionSea;
  });
  logInAtPhase(1);
  ASSERT_EQ(role()->mapID(), kFactionSea);
  enterTheWar();
  waitForTurn(1);
  // The town's map comes a second and a half after it is asked for, as over a slow line.
  server.replaceNextReply(10122, [](Player& late, sandbox::Request& request) {
    request.skipHead();
    const int map = request.u32(), reserves = request.reserves();
    late.after(1500, [map, reserves](Player& later) {
      later.state<sandbox::Character>().mapId = map;
      later.push(20122, Player::head().u32(map, 0), reserves);
    });
  });
  // Looked at in every frame from the click on.
  bool seenAway = false;
  const auto watch = rt::make<EveryFrame>([&] {
    if (role()->mapID() != kHarbour && player.seesText("强化一次武器")) seenAway = true;
  });
  player.click("bossWin.collTime.getOut");
  player.waitUntil(
      "the town", [&] { return role()->mapID() == kHarbour && rt::stage()->mouseChildren(); }, 30s);
  watch->stop();
  EXPECT_FALSE(seenAway) << "the card over the battle on the way home";
  EXPECT_EQ(screens().back(), MenuType::kTown);
  player.waitUntil("the card in the town", [&] { return player.seesText("强化一次武器"); });
}

/// The ships of a page sail at one size: the war's own ship looks, not the chart's, which the small screen draws
/// smaller.
TEST_P(GuildBattleJourney, OnTheSmallScreenTheShipsOfAPageAreOfOneSize) {
  logInAtPhase(1, {800, 480});
  enterTheWar();
  std::vector<double> heights;
  player.waitUntil("a page of duels", [&] {
    heights.clear();
    for (const auto& lane : window()->m_UnionBattlePlayer->playback()->lanes()) {
      for (const auto& ship : {lane->leftFighter(), lane->rightFighter()}) {
        if (ship && ship->shipPlayer()) heights.push_back(ship->shipPlayer()->getBounds(rt::stage()).height);
      }
    }
    return heights.size() >= 6;
  });
  const auto [lowest, highest] = std::ranges::minmax(heights);
  EXPECT_NEAR(lowest, highest, 1) << "ships from " << lowest << " to " << highest << " high";
  screenshot("guildbattle-ships-800x480");
}

/// Each turn's fighters come as the turn before left them: with the HP that their duels left, and without those who
/// sank; once the player has sunk (turn 3), his row leaves the list, and turn 4 finds nobody left.
TEST_P(GuildBattleJourney, EachTurnsFightersComeAsTheTurnBeforeLeftThem) {
  logInAtPhase(1);
  enterTheWar();
  using Standing = std::map<std::string, int>;
  const auto standing = [] {
    Standing fighters;
    for (const auto& fighter : battle()->m_CurrBattleResult->fightPowerList)
      fighters[fighter.charName] = fighter.currHP;
    return fighters;
  };
  for (int turn = 1; turn <= 3; ++turn) {
    waitForTurn(turn);
    const Standing left = standing();
    EXPECT_EQ(left.contains(role()->roleName()), turn < 3) << "the player afloat after turn " << turn;
    for (int row = 0; turn == 3 && player.find(fmt::format("ourTeamFighter.maxView.infoCanChoice.{}", row)); ++row) {
      const auto name = fmt::format("ourTeamFighter.maxView.infoCanChoice.{}.textName", row);
      EXPECT_NE(player.textOf(name), role()->roleName()) << "the sunk player's row";
    }
    player.waitUntil(
        "the next turn", [&] { return battle()->m_CurrBattleResult->currTurn == turn + 1; }, 60s);
    EXPECT_EQ(standing(), left) << "turn " << turn + 1 << " against what turn " << turn << " left";
  }
}

/// A hit bursts over the hull it strikes, in every lane: not below it, where on the small screen the lowest lane's
/// bursts ran past the screen's foot.
TEST_P(GuildBattleJourney, EachHitBurstsOverTheShipItStrikes) {
  const rt::Size screens[] = {{800, 480}, {1250, 650}};
  inTheWarOnEachScreen(screens, [&](rt::Size screen) {
    int bursts = 0;
    bool astray = false;
    for (int frame = 0; frame < 600 && !astray && battle()->m_CurrPlayEndTurn < 1; ++frame) {
      player.wait(16ms);
      for (const auto& lane : window()->m_UnionBattlePlayer->playback()->lanes()) {
        const auto left = lane->leftFighter(), right = lane->rightFighter();
        if (!left || !right || !left->shipPlayer() || !right->shipPlayer()) continue;
        for (const auto& child : lane->children()) {
          if (child == left || child == right || !child->visible()) continue;
          const rt::Rect burst = child->getBounds(rt::stage());
          if (burst.width <= 0) continue;
          ++bursts;
          const rt::Point middle{burst.x + burst.width / 2, burst.y + burst.height / 2};
          const bool onAHull = left->shipPlayer()->getBounds(rt::stage()).contains(middle) ||
                               right->shipPlayer()->getBounds(rt::stage()).contains(middle);
          EXPECT_TRUE(onAHull) << "a burst at " << middle.x << "," << middle.y;
          EXPECT_LE(burst.bottom(), screen.height) << "a burst past the screen's foot";
          astray = astray || !onAHull || burst.bottom() > screen.height;
        }
      }
    }
    EXPECT_GT(bursts, 0) << "no hit seen";
  });
}

/// The war ends under the pointer, as the report's close is pressed at the turn's last second: a press begun on the
/// close and lifted once the view has gone, or one made while the town comes, answers nothing in the town, where the
/// mouse build's event grid holds 嘟嘟顶顶 at the close's place.
TEST_P(GuildBattleJourney, APressOnTheReportsCloseAsTheWarEndsOpensNothingInTheTown) {
  for (const bool heldOverTheEnd : {true, false}) {
    SCOPED_TRACE(heldOverTheEnd ? "pressed before the end" : "pressed after it");
    if (!heldOverTheEnd) {
      restart();
      heard = rt::make<Overheard>();
    }
    logInAtPhase(1, {1136, 640});
    enterTheWar();
    waitForTurn(1);
    player.waitFor("zhanbao.close_zhanbao");
    const rt::Point close = search::middleOf(player.find("zhanbao.close_zhanbao"));
    server.player().announce("guildBattleNext");
    player.waitUntil(
        "the turn's last second", [&] { return player.textOf("bossWin.collTime.definiteTime") == "00:00:00"; }, 30s);
    const auto press = [&] {
      rt::stage()->pointerMove(close);
      rt::stage()->pointerPress(close);
    };
    const auto lift = [&] {
      rt::stage()->pointerRelease(close);
      if (isTouch()) rt::stage()->pointerLeave();
    };
    if (heldOverTheEnd) press();
    player.waitUntil(
        "the view gone", [&] { return !window(); }, 30s);
    if (!heldOverTheEnd) press();
    lift();
    waitUntilHome();
    player.wait(1s);
    EXPECT_FALSE(player.seesText("头盔跳跳消耗")) << "the press opened 嘟嘟顶顶";
    EXPECT_EQ(screens().back(), MenuType::kTown);
  }
}

PLAY_IN_BOTH_BUILDS(GuildBattleJourney);

}  // namespace
}  // namespace kesra::test

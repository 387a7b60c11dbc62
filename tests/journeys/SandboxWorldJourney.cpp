#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/model/menu/MainMenuManage.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "engine/display/Button.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "sandbox/server/Player.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/layout/LayoutCheck.h"

#include "journeys/BroadcastPlate.h"
#include "journeys/FoldedMenu.h"

namespace kesra::test {
namespace {

/// What the sandbox's own world gives a player to see, without a test arranging it.
class SandboxWorldJourney : public BothBuildsJourney {
 protected:
  /// Whether the menu shows the first recharge, the quiz, the three consumption rankings, the two partner recharges,
  /// the day's sign-in reward, the recruitment and the promotion.
  std::array<bool, 10> offered() const {
    const MainMenuManage& hidden = *MainMenuManage::getInstance();
    return {!hidden.firstCharge_flag,      !hidden.answer_flag,
            !hidden.consumeRank_flag,      !hidden.secondConsumeRank_flag,
            !hidden.thirdConsumeRank_flag, !hidden.hanren_flag,
            !hidden.chijiu_flag,           !hidden.dailyBonus_flag,
            !hidden.zhaomu_flag,           !hidden.microLetter_flag};
  }
  /// Logs in to the world that the sandbox opens for play by hand, as KESRA_SANDBOX_EVENTS=open starts it.
  void logInToTheWorldOpenedByHand(rt::Size screen) {
    setenv("KESRA_SANDBOX_EVENTS", "open", 1);
    player.logIn(GetParam(), screen);
    unsetenv("KESRA_SANDBOX_EVENTS");
  }
};

TEST_P(SandboxWorldJourney, TheVeteranOwnsTreasuresToWearAndToImprove) {
  player.logIn(GetParam());
  player.click("weaponSp.wpBingQi");
  player.waitFor("rightBF.levelupBtn");
  const int captain = CompanionData::exItemBaseVOList().at(0)->id;
  EXPECT_EQ(CompanionData::backCommonPartnerVO(captain)->treasureList.size(), 2u);
  player.waitUntil("the bag's treasures listed",
                   [&] { return !player.findAll(isTouch() ? "treasureIcon" : "itemBox").empty(); });
}

TEST_P(SandboxWorldJourney,
       TheOptionOffersTheRechargesTheQuizTheConsumptionRankingsTheSignInTheRecruitmentAndThePromotion) {
  server.prepare([](sandbox::Player& peer) { peer.announce("everyWindowOffered"); });
  player.logIn(GetParam());
  player.waitUntil("every window offered",
                   [&] { return offered() == std::array{true, true, true, true, true, true, true, true, true, true}; });
}

// Opened by hand, the world runs the login streak, which no other world offers: it opens from the menu, its first day
// claimed and its second due.
TEST_P(SandboxWorldJourney, OpenedByHandTheLoginStreakOpensFromTheMenuWithADayDue) {
  logInToTheWorldOpenedByHand({800, 480});
  clickInSecondBar(player, isTouch(), "ContinuousMain.Continuous");
  player.waitFor("ReceivedBtn1");
  player.waitUntil("the first day claimed", [&] { return player.findAll("already").size() == 1; });
  player.waitUntil("the window at rest", [] { return layout::windowsAtRest(); });
  player.checkLayout();
  player.click("ReceivedBtn1");
  player.waitForText("你获得了：");
  player.waitUntil("the second day claimed", [&] { return player.findAll("already").size() == 2; });
  player.waitUntil("the window at rest", [] { return layout::windowsAtRest(); });
  screenshot("opened-by-hand-continuous");
}

// Opened by hand, the world runs the second recharge ranking, which no other world offers: it opens from the menu with
// its first tier to claim.
TEST_P(SandboxWorldJourney, OpenedByHandTheSecondRechargeRankingOpensFromTheMenuWithATierReached) {
  logInToTheWorldOpenedByHand({800, 480});
  clickInSecondBar(player, isTouch(), "chargerank2.chargerank2");
  player.waitForText("海鸥薇拉1");
  player.waitUntil("its first tier to claim",
                   [&] { return player.find("right_rec.getbonus").cast<Button>()->mouseEnabled(); });
  player.waitUntil("the window at rest", [] { return layout::windowsAtRest(); });
  // The events' notes wait under the window, which reaches down over the strip's place.
  player.waitUntil("the strip gone", [] { return !PlateBesideItsNote::plate(); });
  player.checkLayout();
  // Its time left shows from the first tick of its clock.
  player.wait(std::chrono::milliseconds(1200));
  screenshot("opened-by-hand-second-recharge-ranking");
}

TEST_P(SandboxWorldJourney, TheFactionWarOptionTakesSignUpsAndThenSailsByTheClock) {
  server.prepare([](sandbox::Player& peer) { peer.announce("factionWarOnTheClock"); });
  player.logIn(GetParam());
  const auto heard = rt::make<Overheard>();
  heard->listen({newmainmenu::MenuNote::BROADCAST, newmainmenu::MenuNote::SYSTEM_CHAT});
  clickInSecondBar(player, isTouch(), "InfluenceBattleSP.InfluenceBattle", "riChangLei", "evydaytaskSp.evydaytask");
  player.waitFor("BaoMing.getBonusBtn");
  EXPECT_THAT(player.textOf("BaoMing.textTime"), testing::MatchesRegex("0:0[0-2]:[0-5][0-9]"))
      << "three minutes at most";
  player.click("BaoMing.getBonusBtn");
  player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
  player.wait(3min);
  player.waitUntil("the battle runs", [&] { return player.textOf("BaoMing.getBonusBtn") == "点击进入"; });
  // Three rounds of a minute, and the war is over: the entry counts down to the next sign-up.
  player.wait(3min);
  player.waitUntil("the war over", [&] { return player.textOf("BaoMing.titletime") == "报名开始还有"; });
  // The end is told on the broadcast strip and in the chat: the war is over, its star, and the faction that won.
  const auto told = [&](std::string_view name, std::string_view first, std::string_view second) {
    return std::ranges::any_of(heard->bodies(name), [&](const rt::Value& text) {
      const std::string line = rt::toText(text);
      return line.find(first) != std::string::npos && line.find(second) != std::string::npos;
    });
  };
  player.waitUntil("the war's end told", [&] { return told(newmainmenu::MenuNote::BROADCAST, "势力战结束了！", ""); });
  player.waitUntil("its star told", [&] { return told(newmainmenu::MenuNote::BROADCAST, "成为势力之星", "独眼杰克"); });
  player.waitUntil("its winner told", [&] { return told(newmainmenu::MenuNote::BROADCAST, "赢得了势力战", "翠湾"); });
  EXPECT_TRUE(told(newmainmenu::MenuNote::SYSTEM_CHAT, "赢得了势力战", "翠湾"));
}

TEST_P(SandboxWorldJourney, TheCrossServerWarOptionTakesStakesAtTheBracketAndThenCrownsItsChampion) {
  server.prepare([](sandbox::Player& peer) { peer.announce("crossServerWarOnTheClock"); });
  player.logIn(GetParam());
  if (!isTouch() && player.sees("minbtn")) player.click("minbtn");
  clickInSecondBar(player, isTouch(), "CrossServerbtnSp.CrossServerbtn", "riChangLei", "evydaytaskSp.evydaytask");
  player.waitFor("Mid.wenzi1.NextTime");
  player.waitUntil("the names are placed", [&] { return !player.textOf("Left.PlayNameRec.1.PlayName").empty(); });
  EXPECT_TRUE(player.sees("Left.XiaZhuRec.0.xiazhu")) << "stakes taken";
  EXPECT_FALSE(player.sees("Mid.wenzi2.PlayName"));
  player.wait(3min);
  player.waitUntil("the champion crowned",
                   [&] { return player.sees("Mid.wenzi2.PlayName") && !player.textOf("Mid.wenzi2.PlayName").empty(); });
  EXPECT_FALSE(player.sees("Mid.wenzi1.NextTime"));
}

}  // namespace

PLAY_IN_BOTH_BUILDS(SandboxWorldJourney);

}  // namespace kesra::test

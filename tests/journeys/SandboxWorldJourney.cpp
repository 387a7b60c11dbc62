#include <array>

#include "data/model/menu/MainMenuManage.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "sandbox/server/Player.h"
#include "support/driver/BothBuildsJourney.h"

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

TEST_P(SandboxWorldJourney, TheFactionWarOptionTakesSignUpsAndThenSailsByTheClock) {
  server.prepare([](sandbox::Player& peer) { peer.announce("factionWarOnTheClock"); });
  player.logIn(GetParam());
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

/*
 * Drives the fight's result window and the fighter tip as a player would, by showing them,
 * clicking and reading the texts and icons on screen. Tests of the result window fill the shared
 * battle record, then buildWindow hands it over and waits for the layout; the window stays unseen
 * until setUIVisible(true). The tip test needs fighters on the field instead, so it calls
 * takeTheField first.
 */
#include "BattlefieldFixture.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/reward/BonusType.h"
#include "engine/display/StateImage.h"
#include "modules/fight/model/FightStart.h"
#include "modules/fight/view/FightGUIWnd.h"
#include "modules/fight/view/FightTipsWnd.h"

namespace kesra::test {
namespace {

using namespace fight;

class FightWindowsTest : public BattlefieldFixture {
 public:
  // Returns only once isInit() holds, since the tests look for the layout's parts straight
  // afterwards. The replay callback merely hides the window, while going on leaves a 'c' in calls,
  // so a test can tell the two ways out apart.
  void buildWindow(int battleSceneType) {
    window = view->m_FightGUI;
    window->battleData = rt::make<FightStart>();
    window->battleData->battleSceneType = battleSceneType;
    window->onClick_allButton_rec_pressGoOn = note('c');
    window->onClick_allButton_rec_returnPlay = {this, [this] { window->setUIVisible(false); }};
    window->updateGameResult(record);
    window->requestLayout("com.quorin.swc.FightSettlement");
    player.waitUntil("the layout", [&] { return window->isInit(); });
  }

  // The returned reference shares its object with the record's list, so fields set on it
  // afterwards, such as goodsID, reach the window too.
  rt::Ref<BonusResult> grant(int type, int amount) {
    const auto reward = record->m_BonusList.emplace_back(rt::make<BonusResult>());
    reward->bonusType = type;
    reward->dataBonus = amount;
    return reward;
  }

  rt::Ref<FightGUIWnd> window;
};

TEST_F(FightWindowsTest, TheKindOfFightPicksTheButtons) {
  buildWindow(0);
  // Scene 1 stands here twice because its buttons also hang on m_StageOrFB: 1 hides both, 2 shows
  // both.
  const struct {
    int scene, stageOrFB;
    bool replay, copy;
  } kinds[] = {{1, 1, false, false}, {1, 2, true, true},  {2, 0, true, true},  {3, 0, true, false},
               {5, 0, false, false}, {8, 0, true, false}, {9, 0, false, false}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.scene);
    window->battleData->battleSceneType = kind.scene;
    record->m_StageOrFB = kind.stageOrFB;
    window->setUIVisible(true);
    EXPECT_EQ(player.sees("returnPlay"), kind.replay);
    EXPECT_EQ(player.sees("copyURL"), kind.copy);
    EXPECT_EQ(player.seesText("奖励已达上限"), kind.scene == BattleScene::kGuildBoss);
  }
}

TEST_F(FightWindowsTest, ThePanelShowsPowerAmountsAndFourItems) {
  record->m_LeftStartData->m_Power = 12345;
  record->m_RewardExp = 360;
  grant(BonusType::kBounty, 5);
  grant(BonusType::kTraining, 12);
  for (const int item : {2001, 2002, 2003, 2004, 2005}) {
    const auto reward = grant(BonusType::kItem, 1);
    reward->goodsID = item;
    reward->goods = rt::make<Goods>();
  }
  buildWindow(BattleScene::kArena);
  // One sign per digit: 12345 takes five.
  EXPECT_EQ(player.findAll("leftFighting.swordNumber").size(), 5u);
  EXPECT_EQ(player.findAll("rightFighting.swordNumber").size(), 1u);
  EXPECT_FALSE(player.sees("iconItem"));

  window->setUIVisible(true);
  EXPECT_FALSE(player.sees("expIcon") || player.sees("fosliver") || player.sees("textip"));
  // The two amounts stand side by side in the middle of the band, which spans the stage.
  const double middle = player.find("blackFillHalf2")->width() / 2;
  EXPECT_EQ(player.find("lilianExp")->x(), middle - 100);
  EXPECT_EQ(player.find("reputation")->x(), middle);
  EXPECT_EQ(player.textOf("llText"), "12");
  // Five items were granted, but the panel stops at four.
  EXPECT_EQ(player.findAll("iconItem").size(), 4u);
  EXPECT_TRUE(player.sees("blackFillHalf2"));

  record->m_GameResult = kLost;
  window->updateGameResult(record);
  EXPECT_TRUE(player.sees("blackFillHalf") && player.sees("textip") && player.sees("iconItem"));
}

TEST_F(FightWindowsTest, AnyClickButAButtonsClosesThePanelAfterASecond) {
  // This is 2^53 + 1, which a double cannot hold, so an ID passed through one would change and the
  // copied link would no longer match.
  record->m_FightID = 9'007'199'254'740'993;
  buildWindow(BattleScene::kArena);
  window->setUIVisible(true);
  player.clickAt({900, 600});
  player.wait(1100ms);
  player.click("copyURL");
  EXPECT_THAT(host.clipboard(), testing::EndsWith("?fighterID=393030373139393235343734303939335f325f30"));
  // Replay hides the window, so the next click must not count as closing it. Showing it again
  // starts a new wait, and only the click after that wait yields the 'c'.
  player.click("returnPlay");
  player.clickAt({900, 600});
  window->setUIVisible(true);
  view->playRotation(window->m_winOrLost);
  player.wait(1100ms);
  EXPECT_EQ(window->m_winOrLost->scaleX(), 1);
  EXPECT_EQ(calls, "");
  player.clickAt({900, 600});
  player.wait(600ms);
  EXPECT_EQ(calls, "c");
}

TEST_F(FightWindowsTest, TheTipReadsTheFighter) {
  takeTheField();
  const auto tip = view->m_FightTips;
  tip->requestLayout("com.quorin.swc.MonsterInfoTIP");
  player.waitUntil("the layout", [&] { return tip->isInit(); });
  tip->setVisible(true);
  tip->updateTipsInfo(fighter(1));
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"船长", "Lv.", "-/-", "蛮勇"}));

  FighterData& data = fighter(1)->m_Data;
  // Assigning the whole struct resets each field not named here. The values probe the limits:
  // level 1005 reads as 5 and HP -3 as 0, yet anger 150 stays above its 100.
  data = {.skillID = 1002, .level = 1005, .HP = -3, .HPMax = 900, .anger = 150};
  tip->updateTipsInfo(fighter(1));
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"Lv.5", "0/900", "150/100", "普通攻击"}));
}

}  // namespace
}  // namespace kesra::test

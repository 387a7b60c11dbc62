/*
 * Checks values the menu computes for display: countdown texts, the price of skipping a cooldown,
 * and the places and hints of its buttons. The countdown needs no menu; the other tests open one,
 * change role data, flags or a row of the scene button sheet, and then read the windows directly.
 * The layout tests call `updateCurrFlagDisplay` after such changes, because that is what lays the
 * buttons out again.
 */
#include "MenuTest.h"
#include "data/model/ServerClock.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/newmainmenu/view/CountdownText.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWnd.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "modules/newmainmenu/view/secondarybutton/SecondarySlots.h"

namespace kesra::test {
namespace {

using namespace newmainmenu;

// Parts of a second are cut, so 999 ms still reads zero, and 545,000 ms is 9 minutes and 5
// seconds. Hours are not wrapped into days or held to two digits, and a time already past reads as
// zero.
TEST(CountdownText, ShowsWholeSecondsAndLetsTheHoursGrow) {
  const std::pair<double, const char*> cases[] = {
      {0, "00:00:00"},
      {999, "00:00:00"},
      {545'000, "00:09:05"},
      {13 * 3'600'000.0, "13:00:00"},
      {100 * 3'600'000.0, "100:00:00"},
      {-5'000, "00:00:00"},
  };
  for (const auto& [milliseconds, text] : cases) EXPECT_EQ(countdownText(milliseconds), text) << milliseconds;
}

using MenuValues = MenuTest;

TEST_F(MenuValues, EveryStartedMinuteOfACooldownCostsItsPrice) {
  openMenu(Scenario::MouseVeteran);
  const NewMainMenuLeftWnd& left = *menu->mainMenuLeftWnd();
  const int arenaPrice = rt::toInt(XMLHelper::getData("BattleSystem_PvpConfig", 14)["Pvp_ClearCoolTimeCost"]);
  const int strengtheningPrice =
      rt::toInt(XMLHelper::getData("Equipmentystem_LvUpConfig", 1)["ClearCD_Cost_CashCount"]);
  // Remaining milliseconds, and the minutes paid for.
  const std::pair<double, int> cases[] = {{1, 1}, {59'999, 1}, {60'000, 2}, {1'200'000, 21}, {-30'000, 0}};
  for (const auto& [remaining, minutes] : cases) {
    role()->pvpCDTime = remaining;
    EXPECT_EQ(left.getPVPSkipCDTimeCost(), minutes * arenaPrice) << remaining;
    // This cooldown is kept as a start and a length. Starting it 600 s ago and adding the same 600
    // s to its length leaves exactly `remaining`. If the clock moved on between these two lines,
    // the 60,000 ms case would fall to one minute.
    role()->equipCDstart = serverNow() - 600'000;
    role()->equipCDtime = remaining + 600'000;
    EXPECT_EQ(left.getEquipSkipCDTimeCost(), minutes * strengtheningPrice) << remaining;
  }
}

TEST_F(MenuValues, TheLeftPanelStacksTheEntriesThatShowFromTheTop) {
  openMenu(Scenario::MouseVeteran);
  const auto scene = XMLHelper::getSceneButtonVO(8);
  scene->Button37 = scene->Button39 = 0;
  scene->Button38 = scene->Button40 = 1;
  NewMainMenuLeftWnd& left = *menu->mainMenuLeftWnd();
  left.updateCurrFlagDisplay(scene);
  EXPECT_FALSE(left.part("intensifySp")->visible());
  EXPECT_FALSE(left.part("scrambleSp")->visible());
  // The two entries that show take the first two places, 35 apart, and the hidden ones leave no
  // gap.
  EXPECT_EQ(left.part("athleticsSp")->y(), 82);
  EXPECT_EQ(left.part("cateMachineSp")->y(), 117);
}

TEST_F(MenuValues, TheMouseBuildsEventsCloseUpInRowsOfTenThatGrowLeftwards) {
  openMenu(Scenario::MouseVeteran);
  MainMenuManage& hidden = *MainMenuManage::getInstance();
  // These flags mean hidden, so clearing them brings out enough buttons to fill more than one row.
  hidden.dailyBonus_flag = hidden.designation_flag = hidden.onlineAward_flag = hidden.unionBoss_flag = false;
  hidden.firstCharge_flag = hidden.secondCharge_flag = hidden.advanceVip_flag = hidden.answer_flag = false;
  NewSecondaryButtonWnd& bar = *menu->secondaryButtonWnd();
  bar.updateCurrFlagDisplay(nullptr);

  // Rows of ten, but on this screen a row's tenth cell would stand over the player's head, so the rows close up by
  // nine.
  constexpr int kPerRow = 9;
  int place = 0;
  for (const SecondarySlot& slot : eventSlots()) {
    const auto button = bar.part(slot.key);
    if (!button || !button->visible()) continue;
    // Place 0 is the base point, places 1 to 8 go left by 73 each, and place 9 starts the next
    // row: 9 % 9 = 0 and 9 / 9 = 1, so x is back at the base and y is 74 lower.
    const rt::Point expected = bar.m_BasicBtnPoint + rt::Point{-73.0 * (place % kPerRow), 74.0 * (place / kPerRow)};
    EXPECT_EQ(button->position(), expected) << slot.key;
    // Counted only for buttons that show: a hidden slot must not use up a cell.
    ++place;
  }
  // At least eleven buttons must have been placed, or the test would say little about how rows
  // break.
  EXPECT_GT(place, 10);
}

TEST_F(MenuValues, AnEmptyFoldingMenuHidesAndTheMenuBehindItMovesUp) {
  openMenu(Scenario::Veteran);
  NewSecondaryButtonWnd& bar = *menu->secondaryButtonWnd();
  // References, so the later checks see the menus as each refresh leaves them; the two places
  // below are copies taken before anything moves.
  const FoldingMenu &activities = bar.menu(FoldingMenuId::Activities), &daily = bar.menu(FoldingMenuId::Daily);
  ASSERT_TRUE(daily.root->visible());
  const rt::Point activitiesPlace = activities.root->position(), dailyPlace = daily.root->position();

  // A row without the daily buttons, with all the activities.
  const auto scene = XMLHelper::getSceneButtonVO(8);
  using S = SceneButtonVO;
  // Pointers to members let one call write the same value to a whole list of columns.
  const auto set = [&](std::initializer_list<int S::*> columns, int value) {
    for (int S::*column : columns) (*scene).*column = value;
  };
  set({&S::onlineAwardFlag, &S::EverydayRewardsFlag,
       &S::TitleRewardFlag, &S::Button46,
       &S::ContinuousFlag,  &S::Button69,
       &S::Button54,        &S::Button43,
       &S::Button51,        &S::Button50,
       &S::Button59,        &S::Button58,
       &S::Button63,        &S::Button61,
       &S::Button66,        &S::Button62,
       &S::Button67,        &S::Button75,
       &S::Button77,        &S::Button81,
       &S::Button79,        &S::Button80,
       &S::Button74,        &S::Button73,
       &S::Button68,        &S::Button72,
       &S::Button70},
      1);
  set({&S::EverydayTasksFlag, &S::DailyTasksFlag, &S::TreasureFlag, &S::FishingFlag, &S::Button44, &S::Button60,
       &S::Button57, &S::Button71, &S::Button76},
      0);
  bar.updateCurrFlagDisplay(scene);
  EXPECT_FALSE(daily.root->visible());
  ASSERT_TRUE(activities.root->visible());
  EXPECT_EQ(activities.root->position(), dailyPlace);

  // Without a scene row both menus go back to where they began, so the move must not alter the
  // stored places.
  bar.updateCurrFlagDisplay(nullptr);
  EXPECT_EQ(activities.root->position(), activitiesPlace);
  EXPECT_EQ(daily.root->position(), dailyPlace);
}

TEST_F(MenuValues, AFoldedMenuHintsAtAButtonInsideThatWantsAttention) {
  openMenu(Scenario::Veteran);
  NewSecondaryButtonWnd& bar = *menu->secondaryButtonWnd();
  const auto hint = bar.part("twoMinPanel.huoDongLeiSp.huoDong");
  bar.updateCurrFlagDisplay(nullptr);
  ASSERT_TRUE(bar.part("giftBagBtnSp")->visible());
  EXPECT_TRUE(hint->visible()) << "the gift packs' hint is their button";

  // Of the activities, only the online reward.
  const auto scene = XMLHelper::getSceneButtonVO(8);
  // The gift packs alone keep the hint lit, so they have to go before the online reward can be
  // seen to control it.
  scene->Button35 = 0;
  scene->onlineAwardFlag = 1;
  MainMenuManage::getInstance()->onlineAward_flag = false;
  // Ending on false shows that the hint also goes out again.
  for (const bool claimable : {false, true, false}) {
    // Comes before the refresh, which looks at the inner part to decide on the hint.
    bar.showPart("onlineAwardSp.loginAward", claimable);
    bar.updateCurrFlagDisplay(scene);
    ASSERT_TRUE(bar.part("onlineAwardSp")->visible());
    EXPECT_EQ(hint->visible(), claimable);
  }
}

TEST_F(MenuValues, AnUnlockedButtonThatNoListBringsBackStaysInPlace) {
  openMenu(Scenario::Veteran);
  const auto tasks = menu->secondaryButtonWnd()->part("taskPanelSp");
  const rt::Point before = tasks->position();
  const auto feature = XMLHelper::getMainMenuTempVO()->get("任务").as<MainMenuTempVO>();
  // Five rounds make a small shift per unlock add up, and the frames after them let any movement
  // take place before the position is compared.
  for (int refresh = 0; refresh < 5; ++refresh) rt::sendNotification("script_Complete_button_effect", feature->flag_ID);
  frames();
  EXPECT_EQ(tasks->position(), before);
}

}  // namespace
}  // namespace kesra::test

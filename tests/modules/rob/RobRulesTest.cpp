/*
 * Checks the rules that turn config tables and the day's counts into experience, prices and the
 * texts shown to the player. The constructor fills the tables first; the rules then look up rows
 * by level, action or cost system. The offers read an identity record whose counts each step of
 * the test overwrites, so later checks see what earlier ones left.
 */
#include <gmock/gmock.h>

#include "data/model/role/GetIdentityVO.h"
#include "modules/rob/model/RobRules.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::rob {
namespace {

class RobRulesTest : public test::AppTest {
 protected:
  RobRulesTest() {
    test::putGrid("EnslaveSystem_EnslaveConfig", {"ID", "Enslave_Time", "Build_Time"}, {{1, 24 * 3600000, 3600000}});
    test::putGrid("EnslaveSystem_EnslaveBonus", {"Character_Lv", "Build_Exp", "Get_ExpLimit"}, {{40, 10, 500}});
    test::putGrid("EnslaveSystem_EnslaveAction",
                  {"Enslave_ActionType", "Action_Count", "Enslave_ActionLimit", "Whether_ActionLimit"},
                  {{1, 5, 10, 1}, {10, 0, 3, 1}, {11, 0, 3, 0}});
    // A row prices the purchases from MinTime to MaxTime of its CostSystem.
    test::putGrid("CostConfig_CostConfig", {"ID", "CostSystem", "MinTime", "MaxTime", "Cash_Type", "Price"},
                  {{401, 4, 1, 5, 2, 10},
                   {501, 5, 1, 200, 2, 20},
                   {601, 6, 1, 1, 1, 300},
                   {602, 6, 2, 3, 1, 600},
                   {701, 7, 1, 2, 2, 30},
                   {801, 8, 1, 1, 2, 50},
                   {802, 8, 2, 9, 2, 80}});
  }

  // Level 40 is the only one with a row in the bonus table.
  static MSG_ROB_LIST captive(int pressExp) {
    MSG_ROB_LIST entry;
    entry.baseCharacter = rt::make<BaseCharacter>();
    entry.baseCharacter->roleLv = 40;
    entry.pressExp = pressExp;
    return entry;
  }

  GetIdentityVO identity;
};

// The second argument is the time left: 24 hours less half an hour is 23.5 hours, at 10 an hour
// 235. Less the 30 taken that is 205; less 300 it would be negative and is held at 0.
TEST_F(RobRulesTest, ACaptiveYieldsWhatItsTimeHasBuiltLessWhatWasTaken) {
  const MSG_ROB_LIST pressed = captive(30), squeezed = captive(300);
  EXPECT_EQ(RobRules::workExperience(&pressed, 1800000), 205);
  EXPECT_EQ(RobRules::workExperience(&squeezed, 1800000), 0);
  EXPECT_EQ(RobRules::workExperience(nullptr, 0), 0);
  EXPECT_EQ(RobRules::experienceText(500, RobRules::experienceLimit(40)), "500 / 500");
}

TEST_F(RobRulesTest, OffersArePricedByTheDaysCounts) {
  identity.arrestCount = 7;
  identity.captureCount = 2;
  EXPECT_EQ(RobRules::attemptsLeft(identity), 0);
  EXPECT_EQ(RobRules::attemptOffer(identity, true), "抓捕次数不足，你确定要花 10 金币购买抓捕次数吗？");
  identity.captureCount = 5;
  EXPECT_EQ(RobRules::attemptOffer(identity, false), "今日购买次数已经用完");

  // The purchases left count down from 100, 100 - 4 = 96, although the price row runs to 200.
  identity.arrestRefreshCount = 4;
  EXPECT_EQ(RobRules::refreshOffer(identity), "今天你还能购买96次，你确定要花 20 金币购买吗？");
  identity.arrestRefreshCount = 100;
  EXPECT_EQ(RobRules::refreshOffer(identity), "今日购买次数已经用完");
  // 300 lies past the price row's end at 200, and the answer there has a space at each end.
  identity.arrestRefreshCount = 300;
  EXPECT_EQ(RobRules::refreshOffer(identity), " 今日购买次数已经用完 ");

  // A press past the table's rows costs the first press; an extraction at its limit goes no further.
  identity.pressCount = 7;
  EXPECT_EQ(RobRules::squeezeQuestion(Action::kPress, identity), "你确定要花费 300 沙银压榨经验吗？");
  // After one press the next is the second, which the row for 2 to 3 prices at 600.
  identity.pressCount = 1;
  EXPECT_EQ(RobRules::squeezeQuestion(Action::kPress, identity), "你确定要花费 600 沙银压榨经验吗？");
  EXPECT_EQ(RobRules::squeezeLimitText(Action::kPress, identity), "") << "the press's limit does not apply";
  identity.smokedryCount = 3;
  EXPECT_EQ(RobRules::squeezeLimitText(Action::kExtract, identity), "抽取次数已达上限");
  // No count is passed in: the price is that of the second row, 80, not the first row's 50.
  EXPECT_EQ(RobRules::ransomPrice(), 80);
  // The same code 7 has a text for one action and none for the other.
  EXPECT_EQ(RobRules::refusedStartText(Action::kCapture, 7), "");
  EXPECT_EQ(RobRules::refusedStartText(Action::kSeize, 7), "对方已经不是奴隶了");
}

}  // namespace
}  // namespace kesra::rob

/*
 * Checks the faction war rules that can be worked out without opening a window: stake steps and
 * limits, digits and texts, report lines, and the choice of ship looks by level. Most calls go
 * straight to static functions with small fixed inputs. Report lines and ship looks also read
 * tables, which have to be filled before the call.
 */
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/forceswar/model/ForcesWarState.h"
#include "modules/forceswar/view/ForcesWarEntryWin.h"
#include "modules/forceswar/view/ForcesWarReportWins.h"
#include "modules/forceswar/view/ForcesWarStakeWin.h"
#include "modules/forceswar/view/components/FightPanels.h"
#include "modules/forceswar/view/components/FleetPlayback.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using namespace forceswar;

class ForcesWarTest : public AppTest {
 protected:
  ForcesWarTest() {
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    // Report lines take the colour of a player's name from this row. A quality without a row, such
    // as 0, comes out white.
    putGrid("MonsterSystem_PartnerColor", {"Quality", "Quality_Color"}, {{3, "cc66ff"}});
  }
};

TEST_F(ForcesWarTest, TheStakeButtonsStopAtTheAllowanceAndTheBalance) {
  using Win = ForcesWarStakeWin;
  // The arguments are the current stake, the allowance, the step, the balance and whether the
  // stake is silver. 900 plus 100 lands exactly on the allowance and is accepted.
  const auto added = Win::add(900, 1000, 100, 5000, true);
  EXPECT_EQ(added.amount, 1000);
  EXPECT_EQ(added.refusal, nullptr);
  EXPECT_STREQ(Win::add(1000, 1000, 100, 5000, true).refusal, "下注沙银已达上限");
  EXPECT_STREQ(Win::add(0, 1000, 100, 50, false).refusal, "金币不足");
  // These amounts exceed a signed 32-bit integer, so stakes need a wider type throughout.
  EXPECT_EQ(Win::add(2'999'999'900, 3'000'000'000, 100, 3'000'000'000, true).amount, 3'000'000'000);
  EXPECT_EQ(Win::remove(50, 100, 5000, true).amount, 50) << "below one step, nothing happens";
  EXPECT_STREQ(Win::remove(300, 100, 100, true).refusal, "沙银不足");
  EXPECT_EQ(Win::most(1050, 100, 5000), 1050) << "the allowance is not rounded to the step";
  // Here the balance is the tighter limit, and it is cut down to whole steps: 1050 gives 1000, and
  // 50 gives 0.
  EXPECT_EQ(Win::most(5000, 100, 1050), 1000);
  EXPECT_EQ(Win::most(5000, 100, 50), 0);

  // Slots 1 and 2 are swapped against the faction numbers, so a slot must not be used as a faction
  // id.
  const int slots[][2] = {{1, 2}, {2, 1}, {3, 3}};
  for (const auto& [slot, faction] : slots) EXPECT_EQ(Win::factionOfSlot(slot), faction);
}

TEST_F(ForcesWarTest, KillDigitsStakeTipsAndTimes) {
  const struct {
    int kills;
    int hundreds, tens, units;
    bool hundredsShown, tensShown;
  } kills[] = {
      {7, 0, 0, 7, false, false}, {40, 0, 4, 0, false, true}, {105, 1, 0, 5, true, true}, {0, 0, 0, 0, false, false}};
  for (const auto& k : kills) {
    // A zero is hidden only when it leads: 105 shows its zero tens, while 7 hides both higher
    // digits.
    const auto digits = KillPanel::digitsOf(k.kills);
    EXPECT_EQ(digits[0].value, k.hundreds) << k.kills;
    EXPECT_EQ(digits[1].value, k.tens) << k.kills;
    EXPECT_EQ(digits[2].value, k.units) << k.kills;
    EXPECT_EQ(digits[0].shown, k.hundredsShown) << k.kills;
    EXPECT_EQ(digits[1].shown, k.tensShown) << k.kills;
    EXPECT_TRUE(digits[2].shown);
  }
  StakeInfoVO stake;
  stake.moneyType = forces::kMoneySilver;
  stake.value = 150'000;
  EXPECT_EQ(PersonnelPanel::stakeLine(stake), "15 万沙银");
  // Exactly 100000 is still written in full; the larger 150000 was divided by ten thousand.
  stake.value = 100'000;
  EXPECT_EQ(PersonnelPanel::stakeLine(stake), "100000 沙银");
  stake.moneyType = forces::kMoneyGold;
  EXPECT_EQ(PersonnelPanel::stakeLine(stake), "100000 金币");
  stake.moneyType = 3;
  EXPECT_EQ(PersonnelPanel::stakeLine(stake), "");
  // 90061 seconds are 25 hours, 1 minute and 1 second. Hours run on past 24, part seconds are
  // dropped and a negative time counts as zero.
  EXPECT_EQ(clockText(90'061'000), "25:01:01");
  EXPECT_EQ(clockText(59'500), "0:00:59");
  EXPECT_EQ(clockText(-1), "0:00:00");
  // State 4 has the first title, states 0 to 3 follow with 2 to 5, and the unknown state 9 gives
  // 0.
  const int titles[][2] = {{4, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {5, 6}, {9, 0}};
  for (const auto& [state, title] : titles) EXPECT_EQ(ForcesWarEntryWin::titleOf(state), title) << state;
}

TEST_F(ForcesWarTest, ReportLinesOfFightsAndByes) {
  ForcesWarFightInfoVO bye;
  bye.count = 2;
  EXPECT_EQ(ForcesWarInfoWin::reportLine(bye), "第2轮  太走运了！本轮遭遇战轮空，直接进入下一轮！");
  ForcesWarFightInfoVO fight;
  fight.count = 1;
  fight.isNull = false;
  fight.enemyUnionName = "海<狼>";
  fight.enemyRoleName = "小鱼";
  fight.quality = 3;
  fight.forcesID = 2;
  // 1 of 3 points is 33.3 percent, and the line prints 33.
  fight.maxHP = 3;
  fight.currentHP = 1;
  EXPECT_EQ(ForcesWarInfoWin::reportLine(fight),
            "第1轮你成功击飞<font color='#ff0000'>【绛湾】</font>【海&lt;狼&gt;】<font color='#cc66ff'>小鱼</font>"
            "，剩余血量33%。");
  // No remaining points turn the line into a defeat. Faction 9 has no name, so its bracket is left
  // out.
  fight.currentHP = 0;
  fight.quality = 0;
  fight.forcesID = 9;
  EXPECT_EQ(ForcesWarInfoWin::reportLine(fight), "第1轮你被【海&lt;狼&gt;】<font color='#ffffff'>小鱼</font>击飞。");
}

TEST_F(ForcesWarTest, LooksCoverTwentyLevelsAndSpritesStandForSeveralShips) {
  // The rows are not in level order, yet each look holds from its own level until the next higher
  // row begins. The last one ends after twenty levels, so 49 still gives look 3 and 50 gives none.
  putGrid("PirateShipSystem_PirateShipImage", {"ID", "id", "PirateShip_Level", "Map_Image"},
          {{2, 2, 21, "B"}, {1, 1, 1, "A"}, {3, 3, 30, "C"}});
  const ShipLooks looks;
  const int cases[][2] = {{1, 1}, {20, 1}, {21, 2}, {29, 2}, {30, 3}, {49, 3}, {50, 0}, {0, 0}};
  for (const auto& [level, look] : cases) EXPECT_EQ(looks.lookOf(level), look) << level;
  const int perSprite[][2] = {{1, 10}, {2, 7}, {3, 5}, {4, 1}, {6, 1}, {7, 0}, {0, 0}};
  for (const auto& [look, ships] : perSprite) EXPECT_EQ(ShipLooks::shipsPerSprite(look), ships) << look;
  for (int n = 0; n < 200; ++n) {
    const int value = forceswar::rand(40);
    EXPECT_LE(std::abs(value), 40);
  }
}

}  // namespace
}  // namespace kesra::test

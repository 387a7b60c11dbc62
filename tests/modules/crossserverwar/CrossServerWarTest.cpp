/*
 * Tests the rules behind the cross-server war windows without opening them: who counts as the own
 * player, who may still upload for a match, and how times, stakes, rewards and results are worded.
 * Most checks call static helpers directly, and the stake lines need a window only for its list of
 * players. MidPanel::qualifies reads the shared bracketState() and the role record, so those tests
 * fill the state before they ask.
 */
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/crossserverwar/model/BracketState.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/crossserverwar/view/CrossServerReportWins.h"
#include "modules/crossserverwar/view/CrossServerStakeWins.h"
#include "modules/crossserverwar/view/components/MidPanel.h"
#include "modules/crossserverwar/view/components/PlayerInfoTips.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using namespace crossserverwar;

// The own player is role 77, named 阿海, and tests make him by passing that roleId to fighter().
class CrossServerWarTest : public AppTest {
 protected:
  CrossServerWarTest() {
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    role()->roleID = 77;
    role()->roleName = "阿海";
    putGrid("ServersBattle_BettingConfig", {"id", "ShayinBase_IncreaseCount", "CoinsRankBonus"}, {{1, 10000, 50000}});
    putGrid("MonsterSystem_PartnerColor", {"Quality", "Quality_Color"}, {{2, "3399FF"}});
  }

  // The role id defaults to 1, which is not the own player's. Quality 2 matches the one row of the
  // colour table, and so gives the names in the stake lines their colour.
  static rt::Ref<ServerBattleBasePlayer> fighter(int csfid, int sid, std::string name, int roleId = 1) {
    auto made = rt::make<ServerBattleBasePlayer>();
    made->csfid = csfid;
    made->sid = sid;
    made->BC->roleName = std::move(name);
    made->BC->roleId = roleId;
    made->BC->quality = 2;
    return made;
  }
};

TEST_F(CrossServerWarTest, TheOwnPlayerIsFoundWithOrWithoutHisServerPrefix) {
  EXPECT_TRUE(isOwnName(3, "阿海"));
  EXPECT_TRUE(isOwnName(3, "s3.阿海"));
  EXPECT_FALSE(isOwnName(3, "s4.阿海"));
  // Adding the prefix twice must not happen: a name that already has it comes back unchanged.
  EXPECT_EQ(prefixedName(3, "s3.阿海"), "s3.阿海");
  EXPECT_EQ(prefixedName(3, "阿海"), "s3.阿海");

  // The bracket prefixes the names it places; the upload still finds him, in a round of 32 not yet fixed.
  bracketState().list32 = {fighter(501, 3, "s3.阿海", 77), fighter(502, 4, "小鱼")};
  bracketState().allPointMap[1] = rt::make<PointRecord>(1, PointRecord::kUndecided);
  EXPECT_TRUE(MidPanel::qualifies(1, PointRecord::kUndecided));
  // The name still matches but the role id no longer does, and that alone is enough to shut him
  // out.
  bracketState().list32.front()->BC->roleId = 78;
  EXPECT_FALSE(MidPanel::qualifies(1, PointRecord::kUndecided));
}

TEST_F(CrossServerWarTest, LaterRoundsCountThePlayerByTheMatchesThatFedThem) {
  bracketState().list32 = {fighter(501, 3, "阿海", 77)};
  auto final = rt::make<PointRecord>(31, PointRecord::kUndecided);
  // Player 501 won semi-final 29, which puts him in the final. Points 29 and 30 are found by
  // number in the shared map, while the quarter below lists its feeders in child.
  bracketState().allPointMap[29] = rt::make<PointRecord>(29, 501);
  bracketState().allPointMap[30] = rt::make<PointRecord>(30, 640);
  EXPECT_TRUE(MidPanel::qualifies(31, 0)) << "the final takes its semi-finals as feeders";
  auto quarter = rt::make<PointRecord>(25, 0);
  quarter->child[17] = rt::make<PointRecord>(17, 600);
  quarter->child[18] = rt::make<PointRecord>(18, 601);
  bracketState().allPointMap[25] = quarter;
  EXPECT_FALSE(MidPanel::qualifies(25, 0)) << "a later round has feeders, and he fed none";
  // Only the winner of a feeding match changes, from 601 to 501, and the answer turns with it.
  quarter->child[18]->uid = 501;
  EXPECT_TRUE(MidPanel::qualifies(25, 0));
}

// Hours are not wrapped into days, so 90061 seconds read 25:01:01; fractions are cut and negative
// times show as zero. Ship numbers split by eleven: 25 is 2 * 11 + 3 and gives "2 转 3".
TEST_F(CrossServerWarTest, TimesShipsAndTipPlaces) {
  const struct {
    double seconds;
    const char* text;
  } times[] = {{3725, "1:02:05"}, {0, "0:00:00"}, {-4, "0:00:00"}, {90061, "25:01:01"}, {59.9, "0:00:59"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(MidPanel::clockText(seconds), text) << seconds;
  EXPECT_EQ(PlayerInfoTips::shipText(25), "2 转 3");
  EXPECT_EQ(PlayerInfoTips::shipText(11), "1 转 0");
  EXPECT_EQ(PlayerInfoTips::shipText(7), "0 转 7");

  // The tip stands 20 to the right of its point. Where it would cross the right edge it flips to
  // the left, 1200 - 200 = 1000, and where it would cross the bottom it moves up by its height,
  // 600 - 150 = 450.
  const rt::Size tip{200, 150}, stage{1250, 650};
  EXPECT_EQ(PlayerInfoTips::placeFor({100, 100}, {100, 100}, tip, stage), (rt::Point{120, 100}));
  EXPECT_EQ(PlayerInfoTips::placeFor({1200, 100}, {1200, 100}, tip, stage), (rt::Point{1000, 100}));
  EXPECT_EQ(PlayerInfoTips::placeFor({100, 600}, {100, 600}, tip, stage), (rt::Point{120, 450}));
}

// Points 1 to 16 are the first round, and each later round has half as many: 17 to 24, 25 to 28,
// 29 and 30, then 31.
TEST_F(CrossServerWarTest, StakeLinesNameTheirRoundAndOutcome) {
  const struct {
    int site;
    const char* round;
  } rounds[] = {{1, "16强"}, {16, "16强"}, {17, "8强"}, {28, "4强"}, {29, "2强"}, {30, "2强"}, {31, "冠军"}};
  for (const auto& [site, round] : rounds) EXPECT_EQ(CrossServerWarMyStakeWin::roundText(site), round) << site;

  auto window = rt::make<CrossServerWarMyStakeWin>();
  // The markup in the name has to come out escaped, since the line itself is HTML. The stake finds
  // this player by its cid, 501.
  window->allPlayerArr = {fighter(501, 3, "a<b>")};
  StakeInfo won;
  won.cid = 501;
  won.stakeNum = 30000;
  won.result = StakeInfo::kWon;
  EXPECT_EQ(window->stakeLine(won),
            "下注【<font color='#3399ff'>a&lt;b&gt;</font>】30000 沙银，<font color='#12F019'>赢取了15000沙银</font>");
  StakeInfo lost = won;
  lost.result = StakeInfo::kLost;
  EXPECT_EQ(window->stakeLine(lost),
            "下注【<font color='#3399ff'>a&lt;b&gt;</font>】30000 沙银,<font color='#FF0000'>损失30000沙银</font>");
  StakeInfo open = won;
  open.result = 0;
  open.stakeNum = 3;
  EXPECT_EQ(window->stakeLine(open), "下注【<font color='#3399ff'>a&lt;b&gt;</font>】3 沙银");
  // Larger than a 32-bit integer can hold, so the amount must stay wide all the way into the text.
  open.stakeNum = 3'000'000'000;
  EXPECT_EQ(window->stakeLine(open), "下注【<font color='#3399ff'>a&lt;b&gt;</font>】3000000000 沙银");
  // Winnings are half the stake, which leaves a fraction for odd amounts.
  EXPECT_EQ(CrossServerWarMyStakeWin::winnings(3), 1.5) << "shown in its shortest form";
}

TEST_F(CrossServerWarTest, TheRewardsTipKeepsNamedRewardsAndTheReportCountsEachSidesGames) {
  // The bonus text holds two pairs of kind and amount; only kind 1 has a label here, so one line
  // is left.
  putGrid("ServersBattle_ServersBattleBonus", {"id", "TitleName", "Bonus"}, {{1, "跨服霸主", "1:5000;4:3"}});
  const auto lines = rewardLines(1);
  ASSERT_EQ(lines.size(), 1u) << "a reward without a label is left out";
  EXPECT_THAT(lines.front(), testing::HasSubstr("5000"));

  ThirtyTowBattleResult match;
  match.player_1 = fighter(501, 3, "阿海", 77);
  match.player_1->pid = 1;
  match.player_2 = fighter(502, 4, "小鱼", 78);
  match.player_2->pid = 2;
  const auto game = [](int pid, int sid, int roleID) {
    auto made = rt::make<ServerBattleResult>();
    made->pid = pid;
    made->sid = sid;
    made->roleID = roleID;
    return made;
  };
  // A game counts for a player only if pid, sid and roleID all match. The last one has the first
  // player's pid and role but server 4, so it counts for neither side.
  match.fightList = {game(1, 3, 77), game(2, 4, 78), game(1, 3, 77), game(1, 4, 77)};
  EXPECT_EQ(ZhanBaoTopPanel::winsOf(*match.player_1, match.fightList), 2) << "the last game names nobody";
  EXPECT_EQ(ZhanBaoTopPanel::winsOf(*match.player_2, match.fightList), 1);
}

}  // namespace
}  // namespace kesra::test

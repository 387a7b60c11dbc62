/*
 * Checks how a fight record is read from its words and what its results then do to the player's
 * character and bag. A test builds a LiteralRecord, has read() turn it into a MsgGameData, and
 * either looks at the values or calls applyResults(), the step that touches the role and GoodsVO.
 * Replay links are checked separately, through ReplayLink::decode.
 */
#include "data/model/goods/GoodsVO.h"
#include "data/model/reward/BonusResult.h"
#include "modules/fight/RecordTest.h"
#include "modules/fight/model/ReplayLink.h"

namespace kesra::test {
namespace {

using MsgGameDataTest = RecordTest;
using fight::MsgGameData;

WordList stackOfRope(int id, int count) { return {id, 50, 0, 0, 0, count, 0, 0, 0, 0}; }

// The numbers add up on purpose: stacks of 10 and 2 make the 12 of item 50 announced before them,
// and the stage end's 70 silver and 300 experience lift the totals from 530 to 600 and from 320 to
// 620.
LiteralRecord stageClearance() {
  return {.mode = 1,
          .bFight = 3,
          .rewards = joined({{2, 16, 9, 109, 0, 8, 50, 0, 12, 2}, stackOfRope(501, 10), stackOfRope(502, 2)}),
          .stageEnd = {1, 70, 0, 600, 0, 300, 0, 620, 0, 4, 0},
          .rounds = {{{1, 1, 1002, 1, 0, 35, 1, 1, 11, 1, 40, 0, 1, 11, 1, 23, 0, 0, 1, 4}, {10, 20, 1, 12, 5}}}};
}

TEST_F(MsgGameDataTest, IsReadWholeOrNotAtAllAndReadingAppliesNothing) {
  expectReadsExactly(stageClearance().body(), [](DataStream& body) { rt::make<MsgGameData>(body); });
  EXPECT_EQ(GoodsVO::getInstance()->numberById(50), 0);
  EXPECT_EQ(role()->silver(), 0);

  const auto record = stageClearance().read();
  // The id arrives as the words 5 and 1, low half first.
  EXPECT_EQ(record->m_FightID, 0x1'0000'0005);
  EXPECT_EQ(record->practicePoints(), 9u);
  EXPECT_EQ(record->m_DefenderStartData->m_CharName, "B");
  // Fighter 12 is second in the list, so the master is not simply the first entry.
  EXPECT_EQ(record->m_DefenderStartData->m_MasterID, 12);
  EXPECT_EQ(record->getTeamAllFinalHP(record->m_AttackerStartData), 160);
  EXPECT_EQ(record->getOtherVIP(), 4);
}

TEST_F(MsgGameDataTest, EveryStackReachesTheBagAndOnlyACountedFightChangesTheCharacter) {
  for (const auto& [mode, bFight] : {std::pair{2, 1}, {6, 3}}) LiteralRecord{mode, bFight}.read()->applyResults();
  EXPECT_EQ(role()->silver(), 0);

  LiteralRecord fight = stageClearance();
  // With 0 in the first word the rest of the stage end is ignored, and the fight's own totals
  // apply.
  fight.stageEnd[0] = 0;
  fight.read()->applyResults();
  EXPECT_EQ(std::tuple(role()->vigour(), role()->silver(), role()->exp(), role()->level()),
            std::tuple(55, 530, 320, 3));

  stageClearance().read()->applyResults();
  EXPECT_EQ(std::tuple(role()->vigour(), role()->silver(), role()->exp(), role()->level()),
            std::tuple(55, 600, 620, 4));
  // Both applied records carry stacks 501 and 502, yet the bag holds 12 and not 24: a stack's
  // count replaces the earlier one.
  EXPECT_EQ(GoodsVO::getInstance()->numberById(50), 12);
}

TEST_F(MsgGameDataTest, ADefenderSeesTheResultFromItsOwnSide) {
  role()->roleID = LiteralRecord::kOtherID;
  const auto record = LiteralRecord{.result = 1}.read();
  // Result 1 is a win for the attackers, hence a loss once the player is the defender.
  EXPECT_EQ(record->m_GameResult, fight::kLost);
  EXPECT_EQ(record->winningTeam, record->m_AttackerStartData);
  EXPECT_FALSE(LiteralRecord{.result = 3}.read()->winningTeam);
}

TEST_F(MsgGameDataTest, NegativeCountsHaveNoEntriesAndNonsenseIsRefused) {
  const auto defendedBy = [](const WordList& fighters) {
    return LiteralRecord{.defenders = LiteralRecord::team(0, 'B', {2}, fighters)};
  };
  EXPECT_THAT(defendedBy({-1}).read()->m_DefenderStartData->m_FighterList, testing::IsEmpty());

  // The last case gives buffer 23, which moves its target, without the position it needs.
  const std::pair<const char*, LiteralRecord> cases[] = {
      {"a count beyond the body", defendedBy({0x7fff'ffff})},
      {"position 9", defendedBy(joined({{1}, LiteralRecord::fighter(11, 1011, 9)}))},
      {"fighter id 0", defendedBy(joined({{1}, LiteralRecord::fighter(0, 1011, 1)}))},
      {"an attacker's id", defendedBy(joined({{1}, LiteralRecord::fighter(2, 1011, 1)}))},
      {"turn type 5", {.rounds = {{{5}}}}},
      {"a move to nowhere", {.rounds = {{{11, 1, 1002, 1, 0, 1, 11, 1, 23, 0, 0, 0}}}}},
  };
  for (const auto& [name, record] : cases) EXPECT_THROW(record.read(), rt::Error) << name;
}

TEST(ReplayLinkTest, KeepsAll64BitsAndSurvivesJunk) {
  const auto read = [](std::string_view parameter) {
    const auto link = fight::ReplayLink::decode(parameter);
    return std::tuple(link.fightID, link.battleSceneType, link.sceneID);
  };
  EXPECT_EQ(read("3132335f325f31307"), std::tuple(123, 2, 10));
  // This id is 2^53 + 1, which a double would round.
  EXPECT_EQ(read("393030373139393235343734303939335f35"), std::tuple(9007199254740993, 5, 0));
  EXPECT_EQ(read("3132335F325F3130"), std::tuple(0, 0, 0));
  EXPECT_EQ(read(""), std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace kesra::test

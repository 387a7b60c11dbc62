/*
 * Reads hand-written bodies of the timed event messages and checks both the values and how many
 * bytes are left. A body is written field by field in the order of its layout, rewound and given
 * to one reader. The leftover count shows where a reader stopped, which matters because several
 * layouts end early after a flag or carry optional parts. Some tests put extra words at the end
 * just to see them left unread.
 */
#include "data/model/ModelTest.h"
#include "modules/timedevent/model/SiegeMessages.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using timedevent::Msg20180;

// Does not fit into 32 bits: a reader that took the low half alone would get 705,032,704.
constexpr double kAbove32Bits = 5'000'000'000.0;

/// A body written field by field, rewound.
template <class... Fields>
DataStream eventBody(Fields&&... fields) {
  DataStream stream;
  // The type of each argument decides its size in the body: a plain int or an unsigned count takes
  // 4 bytes, wire::i64 takes 8. Dropping a wrapper would shift all the fields after it.
  wire::write(stream, fields...);
  stream.setPosition(0);
  return stream;
}

BaseCharacter eventSummary(int id, std::string name, int quality = 3, int faction = 2) {
  BaseCharacter summary;
  summary.roleId = id;
  summary.monsterId = 1001;
  summary.roleName = std::move(name);
  summary.roleLv = 40;
  summary.viplv = 2;
  summary.quality = quality;
  summary.forces = faction;
  return summary;
}

class TimedEventMessagesTest : public ModelTest {};

TEST_F(TimedEventMessagesTest, ABossStateThatIsClosedEndsAfterItsFlag) {
  // The flag 2 means closed, so the 99 must stay behind as 4 unread bytes.
  auto closed = eventBody(7001, 2, 99);
  Msg20180 state;
  state.readMsg20180(closed);
  EXPECT_EQ(closed.bytesAvailable(), 4u);
  EXPECT_THAT(state.paihangArr, IsEmpty());

  auto open = eventBody(7001, 1, wire::i64(kAbove32Bits), 9, 5001, 30, 100000, 250, 7, 1u, eventSummary(5, "Bo"), 1234);
  state.readMsg20180(open);
  EXPECT_EQ(open.bytesAvailable(), 0u);
  EXPECT_EQ(state.countDown, kAbove32Bits);
  EXPECT_EQ(state.bossCurrentHp, 250);
  ASSERT_EQ(state.paihangArr.size(), 1u);
  const auto& entry = *state.paihangArr[0];
  // The entry's itemID is filled from the summary's monsterId, 1001; the last value is the damage
  // written after the summary.
  EXPECT_EQ(std::tie(entry.playerID, entry.itemID, entry.name, entry.quality, entry.force, entry.consumeHP),
            std::make_tuple(5, 1001, std::string("Bo"), 3, 2, 1234));
}

TEST_F(TimedEventMessagesTest, TheGuildBossReadsOnOnlyWithABoss) {
  timedevent::Msg20260 state;
  auto none = eventBody(7001, 100001, 0, 1);
  state.readMsg20260(none);
  EXPECT_EQ(none.bytesAvailable(), 4u);

  // 2 is no boss to the controller, but the body is read whole.
  auto other = eventBody(7001, 100001, 2, 1, 2, 3, 400, 300, 6, wire::i64(60000.0), wire::i64(0.0), 0u);
  state.readMsg20260(other);
  EXPECT_EQ(other.bytesAvailable(), 0u);
  EXPECT_EQ(state.countDown, 60000);

  timedevent::Msg20262 own;
  // Starts at 5 so that the 0 below proves a reset by the reader and not just an untouched field.
  own.buyBackNum = 5;
  auto ownBody = eventBody(7001, 100001, 2, wire::i64(30000.0), 77, 1, 2, 99);
  own.readMsg20262(ownBody);
  EXPECT_EQ(own.buyBackNum, 0);
  EXPECT_EQ(ownBody.bytesAvailable(), 4u);
}

TEST_F(TimedEventMessagesTest, OnlyASuccessfulPaymentTakesTheMoney) {
  role()->gold = 10;
  timedevent::Msg20182 refused;
  // Result 3 is a refusal. The three amounts are in the body all the same, and none of them may
  // reach the role.
  auto poor = eventBody(7001, 100001, 3, wire::i64(1.0), wire::i64(2.0), wire::i64(3.0));
  refused.readMsg20182(poor);
  EXPECT_EQ(role()->gold(), 10);

  timedevent::Msg20183 bought;
  // Silver, gold and gift gold come in this order; the + 1 would reveal a swap of the first two.
  auto rich = eventBody(7001, 100001, 2, 1, wire::i64(kAbove32Bits), wire::i64(kAbove32Bits + 1), wire::i64(3.0));
  bought.readMsg20183(rich);
  EXPECT_EQ(std::tie(bought.type, bought.result), std::make_tuple(2, 1));
  EXPECT_EQ(role()->silver(), kAbove32Bits);
  EXPECT_EQ(role()->gold(), kAbove32Bits + 1);
  EXPECT_EQ(role()->giftGold(), 3);
}

TEST_F(TimedEventMessagesTest, EndPushesReadTheirOptionalParts) {
  const Bonus reward{.bonusType = 1, .list = {500}};
  // Without a kill there is no killer, and a name length of 0 reads no name.
  timedevent::Msg30231 world;
  // In this layout a reward list follows each ranked player's damage; the 0u is the empty one of
  // the second player.
  auto unkilled = eventBody(7001, 10000, 2, eventSummary(1, "A"), 1234, wire::list(std::vector{reward}),
                            eventSummary(2, "B"), 10, 0u, 0, 0, 1, reward);
  world.readMsg30231(unkilled);
  EXPECT_EQ(unkilled.bytesAvailable(), 0u);
  ASSERT_EQ(world.paihangArr.size(), 2u);
  EXPECT_EQ(world.paihangArr[0]->killHp, 1234);
  EXPECT_EQ(world.paihangArr[0]->bonusList.size(), 1u);
  EXPECT_THAT(world.paihangArr[1]->bonusList, IsEmpty());
  EXPECT_FALSE(world.killPerson);
  EXPECT_TRUE(world.bossName.empty());
  EXPECT_EQ(world.bonusList.size(), 1u);

  timedevent::Msg30230 guild;
  // The guild's ranking has no reward lists: after the damage of 400 comes the killer flag 1, then
  // the killer and the boss's name with its length.
  auto killed = eventBody(7001, 42, 500, 1u, eventSummary(1, "A"), 400, 1, eventSummary(3, "C"),
                          wire::sizedText(std::string("海怪")), wire::list(std::vector{reward}));
  guild.readMsg30230(killed);
  EXPECT_EQ(killed.bytesAvailable(), 0u);
  EXPECT_EQ(guild.killMan->roleName, "C");
  EXPECT_EQ(guild.bossName, "海怪");
}

TEST_F(TimedEventMessagesTest, SiegeRecordsKeepWhatTheirLayoutsSay) {
  // A closed siege still reads its wave, and a gone monster stays in the list.
  timedevent::Msg20199 state;
  // The 0 after the id marks the siege as closed, and 3 is the wave. The one monster has 0 of its
  // 100 HP left and is kept.
  auto closed = eventBody(7001, 0, 900, 3, wire::i64(60000.0), wire::i64(0.0), 1u, 11, 0, 5, 100, 0, 2);
  state.readMsg20199(closed);
  EXPECT_EQ(closed.bytesAvailable(), 0u);
  EXPECT_EQ(state.currentNum, 3);
  ASSERT_EQ(state.currentMonsterArr.size(), 1u);
  EXPECT_EQ(state.currentMonsterArr[0]->bossCurrentHp, 0);

  // A ranking cut in its factions keeps what came before the cut.
  timedevent::Msg20200 rank;
  // Three factions are announced, but the body ends after the second one's id. The first, with its
  // 50 points, is complete and stays.
  auto cut = eventBody(7001, 1u, eventSummary(1, "A"), 99, 3u, 1, 50, 2);
  rank.readMsg20200(cut);
  EXPECT_EQ(rank.paihangArr.size(), 1u);
  ASSERT_EQ(rank.forceArr.size(), 1u);
  EXPECT_EQ(rank.forceArr[0].forceScore, 50);

  // The own damage is unsigned; a monster's HP is not.
  timedevent::Msg20201 own;
  auto big = eventBody(7001, 100001, 1, wire::i64(0.0), 0x8000'0000u, 0, 1u, 3, 2999);
  own.readMsg20201(big);
  EXPECT_EQ(own.hurtHp, 0x8000'0000LL);
  ASSERT_EQ(own.buffArr.size(), 1u);
  EXPECT_EQ(own.buffArr[0].value, 2999);
  auto monster = eventBody(1, 2, 3, 0x8000'0000u, 1, 1);
  // The same bits as the damage above, 2,147,483,648 when unsigned, become negative here because
  // this field is signed.
  EXPECT_LT(timedevent::SiegeBossVO::readData(monster)->bossHp, 0);
}

TEST_F(TimedEventMessagesTest, IslandRecordsReadFixedAndSizedNames) {
  timedevent::Msg30242 qualified;
  auto names = eventBody(7001, 3u, wire::text<32>(std::string("潮汐")), wire::text<32>(std::string("b")),
                         wire::text<32>(std::string("c")));
  // A fixed name takes 64 bytes, two for each of its 32 places, however short it is; the 8 are the
  // activity id and the count.
  EXPECT_EQ(names.length(), 8u + 192u);
  qualified.readMsg30242(names);
  EXPECT_THAT(qualified.guildRank, ElementsAre("潮汐", "b", "c"));

  timedevent::Msg30247 streak;
  auto ended = eventBody(7001, 2, wire::text<32>(std::string("W")), 3, 1, wire::text<32>(std::string("L")), 2, 2, 0);
  streak.readMsg30247(ended);
  EXPECT_EQ(ended.bytesAvailable(), 0u);
  EXPECT_EQ(std::tie(streak.winnerName, streak.loserName, streak.winnerNum),
            std::make_tuple(std::string("W"), std::string("L"), 0));

  timedevent::Msg20239 members;
  // With no members the boss's six words follow the count directly, and must not be skipped along
  // with the list.
  auto empty = eventBody(7001, 100001, 0u, 1, 2, 30, 1000, 500, 0);
  EXPECT_EQ(empty.length(), 12u + 24u);
  members.readMsg20239(empty);
  EXPECT_EQ(members.boss.bossCurrentHp, 500);

  timedevent::Msg20237 refused;
  // The 8 is a refusal, but the queue behind it is still read.
  auto queue = eventBody(7001, 100001, 8, 1u, eventSummary(8, "Q"));
  refused.readMsg20237(queue);
  ASSERT_EQ(refused.baseCharacterList.size(), 1u);
  EXPECT_EQ(refused.baseCharacterList[0]->roleName, "Q");
}

TEST_F(TimedEventMessagesTest, EveryReaderFailsCleanlyOnACutBody) {
  auto whole = eventBody(7001, 100001, 1, 1u, eventSummary(1, "A"), 1, 2, 30, 1000, 500, 0);
  // A new message for each call, so that nothing from one reading can help the next.
  expectReadsExactly(whole, [](DataStream& body) { timedevent::Msg20236().readMsg20236(body); });
}

}  // namespace
}  // namespace kesra::test

/*
 * Checks the wire format of the guild battle messages against bodies built by hand. Small writers
 * lay down fighter, duel and history entries in wire order, and the tests parse them whole, cut
 * short or with absurd counts, and compare the fields. A parse has to hand the stream back at
 * position 0, and a body that ends too early has to throw and leave the record as it was. The
 * requests are checked the other way, from object to bytes.
 */
#include <limits>

#include "modules/unionbattle/model/UnionBattleMessages.h"
#include "support/AppTest.h"
#include "support/Hex.h"

namespace kesra::test {
namespace {

using namespace unionbattle;

constexpr std::int32_t kBattleSelf = 7, kBattleMate = 8;

/// A fighter entry: the character summary, then full HP, HP now and wins.
void writeBattleFighter(DataStream& body, std::int32_t id, std::string_view name, std::int32_t hp) {
  BaseCharacter summary;
  summary.roleId = id;
  summary.roleName = std::string(name);
  summary.quality = 3;
  summary.forces = 2;
  wire::write(body, summary, std::int32_t{1000}, hp, std::int32_t{2});
}

void writeBattleDuel(DataStream& body, std::int32_t own, std::int32_t enemyShip) {
  // Own side first, then the enemy's in the same field order. The last three numbers of each side
  // are full HP, HP before and HP after the duel, here 1000, 800, 500 against 900, 900, 0.
  wire::write(body, wire::sizedText(std::string("海鹰会")), own, std::int32_t{3}, wire::sizedText(std::string("阿洛")),
              std::int32_t{30}, std::int32_t{2}, std::int32_t{1}, std::int32_t{1000}, std::int32_t{800},
              std::int32_t{500});
  wire::write(body, wire::sizedText(std::string("黑帆")), std::int32_t{99}, enemyShip, wire::sizedText(std::string("")),
              std::int32_t{31}, std::int32_t{4}, std::int32_t{3}, std::int32_t{900}, std::int32_t{900},
              std::int32_t{0});
}

/// Result 1, state 3, turn 2, 15000 ms; the fighters given, one duel.
DataStream battleTurnBody(std::initializer_list<std::int32_t> fighters, std::int32_t result = 1) {
  DataStream body;
  wire::write(body, std::int32_t{0}, kBattleSelf, result, std::int32_t{3}, std::int32_t{2}, std::int64_t{15000});
  // A result other than 1 ends the body after the time, without even the two list counts, so a
  // parser that read them regardless would run off the end.
  if (result != 1) return body;
  wire::write(body, static_cast<std::int32_t>(fighters.size()));
  for (const auto id : fighters) writeBattleFighter(body, id, "水手", 600);
  wire::write(body, std::int32_t{1});
  writeBattleDuel(body, kBattleSelf, 5);
  return body;
}

void writeBattleHistory(DataStream& body, std::int32_t turn, std::int32_t hpLeft, std::int64_t fight) {
  // Names go in as text<32> here, not as the sizedText of the duels, and the fight id closes the
  // entry as 64 bits.
  wire::write(body, turn, std::int32_t{41}, wire::text<32>(std::string("黑帆")), std::int32_t{99},
              wire::text<32>(std::string("")), std::int32_t{4}, std::int32_t{3}, std::int32_t{900}, hpLeft, fight);
}

TEST(UnionBattleMessages, RequestsWriteSerialAndCharacterOnceAtEveryCall) {
  const auto turn = rt::make<RequestUnionBattleResultMessageVo>(0x1234);
  const auto report = rt::make<RequestUnionBattleCharInfoMessageVo>(9);
  turn->toDataStream();
  // A second call must not append: the expected body below stays at eight bytes, a zero word and
  // the id, low byte first, so 0x1234 is 34 12 00 00.
  turn->toDataStream();
  report->toDataStream();
  EXPECT_EQ(turn->messageID, 10227);
  EXPECT_EQ(report->messageID, 10226);
  EXPECT_EQ(turn->contentData.bytes(), hex("00000000 34120000"));
  EXPECT_EQ(report->contentData.bytes(), hex("00000000 09000000"));
  EXPECT_EQ(turn->reserves, 0);
  EXPECT_EQ(turn->toString(), "===>> send MSG_C2F2DB_REQUEST_UNION_BATTLE_RESULT:messageID=10227charID=4660");
  EXPECT_EQ(report->toString(), "===>> send MSG_C2F2DB_REQUEST_UNION_BATTLE_CHAR_INFO:messageID=10226charID=9");
}

TEST(UnionBattleMessages, TurnRecordReadsBothListsAndRewindsTheBody) {
  const struct {
    std::initializer_list<std::int32_t> fighters;
    // bSelfAlive comes from finding the header's character id, 7, among the fighters: the list {8,
    // 7} gives true, {8} false.
    bool alive;
  } cases[] = {{{kBattleMate, kBattleSelf}, true}, {{kBattleMate}, false}};
  for (const auto& [fighters, alive] : cases) {
    DataStream body = battleTurnBody(fighters);
    UnionBattleResultMessegeVo turn;
    turn.parse(body);
    EXPECT_EQ(body.position(), 0u);
    EXPECT_EQ(turn.result, 1);
    EXPECT_EQ(turn.activityState, 3);
    EXPECT_EQ(turn.currTurn, 2);
    EXPECT_EQ(turn.restTime, 15000);
    EXPECT_EQ(turn.fightPowerCount, static_cast<std::int32_t>(fighters.size()));
    EXPECT_EQ(turn.bSelfAlive, alive);
    ASSERT_EQ(turn.fightCount, 1);
    const auto& duel = turn.fightList[0];
    EXPECT_EQ(duel.unionName, "海鹰会");
    EXPECT_EQ(duel.partnerName, "阿洛");
    EXPECT_EQ(duel.enemyPartnerName, "");
    EXPECT_EQ(duel.HPAfterFight, 500);
    EXPECT_EQ(duel.enemyHPAfterFight, 0);
    const auto& mate = turn.fightPowerList[0];
    EXPECT_EQ(mate.charName, "水手");
    EXPECT_EQ(mate.camp, 2);
    EXPECT_EQ(mate.currHP, 600);
    EXPECT_EQ(mate.winCount, 2);
  }
}

TEST(UnionBattleMessages, TurnRecordWithoutFightKeepsStateAndTime) {
  for (const std::int32_t result : {2, 3}) {
    DataStream body = battleTurnBody({}, result);
    UnionBattleResultMessegeVo turn;
    turn.parse(body);
    EXPECT_EQ(turn.activityState, 3);
    EXPECT_EQ(turn.currTurn, 2);
    EXPECT_EQ(turn.restTime, 15000);
    EXPECT_EQ(turn.fightPowerCount + turn.fightCount, 0);
    EXPECT_TRUE(turn.fightPowerList.empty() && turn.fightList.empty());
    EXPECT_FALSE(turn.bSelfAlive);
  }
  const UnionBattleResultMessegeVo placeholder;
  EXPECT_EQ(placeholder.result, -1);
  EXPECT_EQ(placeholder.activityState, -1);
  EXPECT_EQ(placeholder.restTime, 20000);
}

TEST(UnionBattleMessages, CutOrOverCountedTurnBodiesThrowAndKeepNothing) {
  const rt::Bytes whole = battleTurnBody({kBattleSelf}).bytes();
  // Every proper prefix is tried, from no bytes to one short. Result still being -1 shows that
  // fields read before the cut are not kept.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    DataStream cut(rt::ByteView(whole).first(size));
    UnionBattleResultMessegeVo turn;
    EXPECT_THROW(turn.parse(cut), EndOfDataError) << "cut to " << size;
    EXPECT_EQ(turn.result, -1);
    EXPECT_EQ(cut.position(), 0u);
  }
  DataStream huge;
  // The count promises 2147483647 fighters and no byte follows; the error has to come from the
  // missing data, not from reserving room for that many.
  wire::write(huge, 0, kBattleSelf, 1, 3, 2, std::int64_t{0}, std::numeric_limits<std::int32_t>::max());
  UnionBattleResultMessegeVo turn;
  EXPECT_THROW(turn.parse(huge), EndOfDataError);
  DataStream negative;
  // Negative counts, -5 fighters and -1 duels, read as empty lists, also on this record, whose
  // last parse threw.
  wire::write(negative, 0, kBattleSelf, 1, 3, 2, std::int64_t{0}, -5, -1);
  turn.parse(negative);
  EXPECT_EQ(turn.fightPowerCount + turn.fightCount, 0);
}

TEST(UnionBattleMessages, ReportKeepsEntriesByTurnTheLaterWinning) {
  DataStream body;
  wire::write(body, 0, kBattleSelf, 700, 5);
  // Five entries, two kept: turn 1 comes twice and the later, fight 12, replaces fight 11, while
  // turns 0 and the lowest int are dropped.
  writeBattleHistory(body, 3, 450, 31);
  writeBattleHistory(body, 1, 0, 11);
  writeBattleHistory(body, 1, 200, 12);
  writeBattleHistory(body, 0, 100, 13);
  writeBattleHistory(body, std::numeric_limits<std::int32_t>::min(), 100, 14);
  UnionBattleCharInfoResultMessageVo report;
  report.parse(body);
  EXPECT_EQ(body.position(), 0u);
  EXPECT_EQ(report.currHP, 700);
  EXPECT_EQ(report.maxTurn(), 3);
  EXPECT_EQ(report.enemyList.size(), 2u);
  ASSERT_NE(report.entryOf(1), nullptr);
  EXPECT_EQ(report.entryOf(1)->fighterID, 12);
  EXPECT_TRUE(report.entryOf(1)->won());
  EXPECT_EQ(report.entryOf(2), nullptr);
  EXPECT_EQ(report.entryOf(3)->unionName, "黑帆");
  EXPECT_EQ(report.entryOf(3)->charName, "");
  EXPECT_EQ(report.entryOf(3)->maxHP, 900);
  EXPECT_EQ(report.entryOf(3)->currHP, 450);
}

TEST(UnionBattleMessages, ReportKeepsAll64BitsOfTheFightAndHugeTurnsReserveNothing) {
  DataStream body;
  wire::write(body, 0, kBattleSelf, 700, 2);
  // Cut to 32 bits both ids would be equal, and sign-extended from there both would be -1. The
  // turn 2147483647 serves as a key, not as a size, so two entries stay two.
  writeBattleHistory(body, std::numeric_limits<std::int32_t>::max(), 1, 0x00000001FFFFFFFFll);
  writeBattleHistory(body, 2, 1, 0x00000000FFFFFFFFll);
  UnionBattleCharInfoResultMessageVo report;
  report.parse(body);
  EXPECT_EQ(report.enemyList.size(), 2u);
  EXPECT_EQ(report.maxTurn(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(report.entryOf(report.maxTurn())->fighterID, 0x00000001FFFFFFFFll);
  EXPECT_EQ(report.entryOf(2)->fighterID, 0xFFFFFFFFll);
  // One byte short, the first entry is still complete, yet none of it is kept.
  DataStream cut(rt::ByteView(body.bytes()).first(body.length() - 1));
  UnionBattleCharInfoResultMessageVo untouched;
  EXPECT_THROW(untouched.parse(cut), EndOfDataError);
  EXPECT_TRUE(untouched.enemyList.empty());
}

}  // namespace
}  // namespace kesra::test

/*
 * Checks the guild messages in both directions: requests built by UnionServe are compared word by
 * word, and reply bodies written by hand go through the readers. Replies for UnionServe are
 * wrapped by guildReply, which gives the reader a fresh stream, while the Msg classes read a
 * DataStream directly and need it rewound to 0. expectGuildReaderNeedsAll repeats a good body at
 * each shorter length, so a reader that accepts a partial body is found.
 */
#include "data/model/ModelTest.h"
#include "data/model/guild/UnionRecords.h"
#include "mdata/Utilities.h"
#include "mdata/message/Msg20238.h"

namespace kesra::test {
namespace {

/// The words of a request's body.
std::vector<std::uint32_t> guildWords(const rt::Ref<MessageVO>& request) {
  // Reads through a stream of its own, so the request's read position stays where it was. A tail
  // of fewer than four bytes is dropped.
  DataStream body(request->contentData.bytes());
  std::vector<std::uint32_t> words;
  while (body.bytesAvailable() >= 4) words.push_back(body.readUnsignedInt());
  return words;
}

/// A message whose body is these bytes, as a reply arrives.
rt::Ref<MessageVO> guildReply(const DataStream& body) {
  auto message = rt::make<MessageVO>(0);
  message->contentData = DataStream(body.bytes());
  return message;
}

// Writes exactly `width` 16-bit units: longer text is cut, shorter text is filled with zeros. Two
// characters at width 32 give 2 units and 30 zeros, 64 bytes in all.
void guildUnits(DataStream& body, std::u16string_view units, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) body.writeShort(i < units.size() ? units[i] : 0);
}

/// A player summary with a name of `units`.
void guildSummary(DataStream& body, int id, std::u16string_view units, int quality = 2) {
  body.writeInt(id);
  body.writeInt(1003);
  // The length counts bytes, two for each unit, and no closing zero follows the text: a name of
  // three units is announced as 6.
  body.writeInt(static_cast<int>(2 * units.size()));
  guildUnits(body, units, units.size());
  for (const int word : {30, 1, quality, 0, 2, 0, 0}) body.writeInt(word);
}

class GuildWire : public ModelTest {};

/// The reader takes the whole body and fails cleanly on every shorter one.
void expectGuildReaderNeedsAll(const DataStream& body, auto read) {
  EXPECT_NO_THROW(read(guildReply(body)));
  // The sizes go up byte by byte, so cuts inside a word are tried as well as cuts between fields.
  for (std::size_t size = 0; size < body.length(); ++size) {
    EXPECT_THROW(read(guildReply(DataStream(rt::ByteView(body.bytes()).first(size)))), EndOfDataError) << size;
  }
}

TEST_F(GuildWire, TextsAreCutOrFilledToTheirWidthAndCountedTextsCarryTheirLength) {
  const auto serve = UnionServe::getInstance();
  // With the three-unit name the body is 4 + 4 + 6 + 4 = 18 bytes; without a name the text drops
  // out and three words remain, 12 bytes.
  EXPECT_EQ(serve->sendSeachUnion()->contentData.length(), 12u);
  EXPECT_EQ(guildWords(serve->sendSeachUnion("海狼号")).front(), 0u);
  DataStream search(serve->sendSeachUnion("海狼号")->contentData.bytes());
  EXPECT_EQ(search.readUnsignedInt(), 0u);
  EXPECT_EQ(search.readUnsignedInt(), 6u);
  EXPECT_EQ(Utilities::UnicodeToString(search, 3), "海狼号");
  EXPECT_EQ(search.readUnsignedInt(), 0u);
  EXPECT_EQ(search.bytesAvailable(), 0u);

  const std::string longName(70, 'a');
  const auto create = serve->sendCreateUnion(longName);
  // Two head words, then a fixed field of 64 units at 2 bytes each, so the name of 70 letters
  // loses its last six.
  EXPECT_EQ(create->contentData.length(), 8u + 128u);
  DataStream created(create->contentData.bytes());
  created.setPosition(8);
  EXPECT_EQ(Utilities::UnicodeToString(created, 64), std::string(64, 'a'));
  DataStream shortName(serve->sendCreateUnion("ab")->contentData.bytes());
  // Skips the two head words and the 4 bytes of "ab"; units 2 to 63 must then be zero filling.
  shortName.setPosition(8 + 4);
  for (int unit = 2; unit < 64; ++unit) EXPECT_EQ(shortName.readUnsignedShort(), 0) << unit;
}

TEST_F(GuildWire, BodiesHoldTheirWordsInOrder) {
  const auto serve = UnionServe::getInstance();
  using Words = std::vector<std::uint32_t>;
  EXPECT_EQ(guildWords(serve->sendCatchUnionList(51, 100)), (Words{0, 51, 100}));
  EXPECT_EQ(guildWords(serve->sendUnionJoinHandle(0, UnionServe::kRefuseAll)), (Words{0, 0, 0, 2}));
  EXPECT_EQ(guildWords(serve->send10229({})), (Words{0, 0, 0}));
  // The third word is the number of entries. Each entry goes out with its first two values
  // swapped: {7, 31, 2} becomes 31, 7, 2.
  EXPECT_EQ(guildWords(serve->send10229({{7, 31, 2}, {7, 32, 1}})), (Words{0, 0, 2, 31, 7, 2, 32, 7, 1}));
  for (const auto& serialAlone : {serve->sendBattleRankResultUnion(), serve->sendBattlePlayerResultUnion(),
                                  serve->sendBattleIslandsGetTeamRankUnion()}) {
    EXPECT_EQ(guildWords(serialAlone), (Words{0}));
  }
  EXPECT_EQ(guildWords(Msg10334::createMsg(2)), (Words{0, 0, 2}));
  EXPECT_EQ(guildWords(serve->sendAmendNotice("ab")).size(), 4u);  // 0, 0, 4, two units
}

using GuildReplies = GuildWire;

TEST_F(GuildReplies, ListRowsReadFixedNamesWholeAndTakeTheirCapacityFromTheTable) {
  putGrid("UnionSystem_UnionUpgradeConfig", {"Union_Lv", "PopulationMax", "Upgrade_Contribution"},
          {{1, 20, 0}, {2, 30, 500}});
  DataStream body;
  for (const int word : {0, 1, 2, 120, 2}) body.writeInt(word);
  for (const int level : {2, 7}) {
    body.writeInt(level * 100);
    guildUnits(body, std::u16string(32, u'船'), 32);  // no zero unit at all
    guildSummary(body, 5, u"老船长");
    for (const int word : {level, 900, 12, 3, 2}) body.writeInt(word);
  }
  const auto list = UnionServe::getInstance()->readCatchUnionList(guildReply(body));
  ASSERT_EQ(list->arr.size(), 2u);
  EXPECT_EQ(list->sum, 120);
  std::string wholeName;
  for (int unit = 0; unit < 32; ++unit) wholeName += "船";
  EXPECT_EQ(list->arr[0].name, wholeName);
  EXPECT_EQ(list->arr[0].chiefName, "老船长");
  // The capacity comes from the table row of the guild's level: level 2 gives 30. Level 7 has no
  // row, and the second entry then reads 0 instead of failing.
  EXPECT_EQ(list->arr[0].sum, 30);
  EXPECT_EQ(list->arr[1].sum, 0);
  EXPECT_EQ(list->arr[1].id, 700);
  expectGuildReaderNeedsAll(body, [](const auto& message) { UnionServe::getInstance()->readCatchUnionList(message); });
}

TEST_F(GuildReplies, AGuildRecordReadsItsNoticeAndMembersAfterAnEmptyName) {
  DataStream body;
  for (const int word : {0, 4, 0, 0}) body.writeInt(word);  // 20090: serial, character, result, silver low
  body.writeInt(0);
  // As a 64-bit value, the high half -1 times 2^32 plus the low half 4294967295 is -1, so the high
  // half has to be taken as signed.
  for (const int word : {-1, -1}) body.writeInt(word);  // gold: every bit set
  body.writeInt(88);
  // Even an empty name fills its 32 units. A reader that stopped at the first zero unit would look
  // for the player summary inside the name field.
  guildUnits(body, u"", 32);
  guildSummary(body, 4, u"");
  // The last of these words, 4, is the notice's length in bytes: two units, written next without
  // filling.
  for (const int word : {3, 4500, 4}) body.writeInt(word);
  guildUnits(body, u"公告", 2);
  for (const int word : {9, 14, 2}) body.writeInt(word);
  body.writeInt(0);
  body.writeInt(1);  // gift gold: 2^32
  const auto created = UnionServe::getInstance()->readCreateUnion(guildReply(body));
  EXPECT_EQ(created->RMB, -1);
  EXPECT_EQ(created->giftGold, 4294967296.0);
  EXPECT_EQ(created->unionInfo.id, 88);
  EXPECT_EQ(created->unionInfo.name, "");
  EXPECT_EQ(created->unionInfo.notice, "公告");
  EXPECT_EQ(created->unionInfo.ranking, 9);
  EXPECT_EQ(created->unionInfo.sum, 14);
  EXPECT_EQ(created->unionInfo.camp, 2);
  expectGuildReaderNeedsAll(body, [](const auto& message) { UnionServe::getInstance()->readCreateUnion(message); });
}

TEST_F(GuildReplies, TheMembershipPushHasItsStateSecondAndItsCharacterLast) {
  DataStream body;
  for (const int word : {0, 3, 61}) body.writeInt(word);
  guildUnits(body, u"海狼", 32);
  guildSummary(body, 77, u"阿福", 4);
  const auto push = UnionServe::getInstance()->readAgreeJoinUnion(guildReply(body));
  EXPECT_EQ(push->state, AgreeJoinUnionVO::kLeft);
  EXPECT_EQ(push->unionName, "海狼");
  EXPECT_EQ(push->playerID, 77);
  EXPECT_EQ(push->playerName, "阿福");
  EXPECT_EQ(push->quality, 4);
  EXPECT_EQ(UnionServe::getInstance()->readAgreeJoinUnion(nullptr), nullptr);
}

TEST_F(GuildReplies, AnEmptyNoticeAndAHugeCountReadCleanly) {
  const auto notice = UnionServe::getInstance()->readAmendNotice(guildReply(wordStream({0, 1, 0, 0})));
  EXPECT_EQ(notice->str, "");
  // The count is the last word and no rows follow it. It must end as missing data, whether
  // 0x80000000 is taken as 2147483648 or as a negative number.
  EXPECT_THROW(UnionServe::getInstance()->readCatchUnionMemberList(guildReply(wordStream({0, 0, 1, 0x80000000}))),
               EndOfDataError);
  EXPECT_THROW(UnionServe::getInstance()->readAmendNotice(guildReply(wordStream({0, 1, 0, 7}))), EndOfDataError);
}

TEST_F(GuildReplies, ABossSummonReadsMoneyOnlyOnSuccessAndKeepsTheGiftGold) {
  // A refusal stops after its result word, so a reader that went on to the money would run off the
  // end.
  DataStream refused = wordStream({0, 1, Msg20257::kAlreadyThere});
  EXPECT_EQ(Msg20257::readMsg20257(refused)->result, Msg20257::kAlreadyThere);
  EXPECT_EQ(refused.bytesAvailable(), 0u);

  // After the result come four 64-bit amounts, low half first: 500, 60, 0 and 77. The fourth is
  // found in the role afterwards, so reading this message changes shared state.
  DataStream summoned = wordStream({0, 1, 1, 500, 0, 60, 0, 0, 77, 0});
  const auto reply = Msg20257::readMsg20257(summoned);
  EXPECT_EQ(reply->yinbi, 500);
  EXPECT_EQ(reply->jinbi, 60);
  EXPECT_EQ(role()->giftGold(), 77);
}

TEST_F(GuildReplies, SignedAndUnsignedWordsStayAsTheirRecordsSay) {
  // The same bits, 0x80000000, must read as negative in this record and as 2147483648 in summonNum
  // below; the type of the field decides.
  DataStream flags = wordStream({0, 1, 0x80000000, 2});
  EXPECT_LT(Msg20333(flags).m_bUnionBonus, 0);
  DataStream state = wordStream({0, 1, 1, 0x80000000, 3});
  const rt::Value boss = Msg20261::readMsg20261(state);
  EXPECT_EQ(boss.map().size(), 5u);
  EXPECT_EQ(rt::toNumber(boss["summonNum"]), 2147483648.0);
  EXPECT_EQ(rt::toInt(boss["palyerSerialNum"]), 0);
  DataStream handOut = wordStream({0, 1, 31, 7, 2, 4});
  EXPECT_EQ(Msg20229(handOut).result, 4u);
}

TEST_F(GuildReplies, TheIslandReplyPassesOverAnEmptyHolderName) {
  DataStream body = wordStream({0, 1, 1, 2, 61});
  // Appending has to start at the end, since writing at position 0 would go over the words already
  // there.
  body.setPosition(body.length());
  guildUnits(body, u"", 32);
  body.writeInt(62);
  guildUnits(body, u"海狼", 32);
  body.writeInt(3);
  body.setPosition(0);
  const Msg20272 island(body);
  EXPECT_EQ(island.currentGuildName, "");
  EXPECT_EQ(island.lastTurnGuildID, 62u);
  EXPECT_EQ(island.lastTurnGuildName, "海狼");
  EXPECT_EQ(island.hitNum, 3u);
}

TEST_F(GuildReplies, TheIslandRankingAndTheHandOutPushReadTheirLists) {
  DataStream empty = wordStream({5, 0});
  EXPECT_TRUE(Msg20238::readMsg20238(empty)->guildRankList.empty());
  EXPECT_EQ(empty.bytesAvailable(), 0u);

  // The name is a counted text here: 4 is its length in bytes, so two units follow, unlike the
  // fixed 32 units in the island reply.
  DataStream ranking = wordStream({5, 1, 61, 4});
  ranking.setPosition(ranking.length());
  guildUnits(ranking, u"海狼", 2);
  for (const int word : {3, 2, 880}) ranking.writeInt(word);
  ranking.setPosition(0);
  const auto rows = Msg20238::readMsg20238(ranking)->guildRankList;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].guildName, "海狼");
  EXPECT_EQ(rows[0].guildPoint, 880);

  DataStream push;
  for (const int word : {0, 1}) push.writeInt(word);
  // Two summaries stand one after the other, and the receiver is the second. The 0 behind them
  // leaves the bonus list empty.
  guildSummary(push, 4, u"会长");
  guildSummary(push, 5, u"阿福");
  push.writeInt(0);
  push.setPosition(0);
  const Msg30248 handedOut(push);
  EXPECT_EQ(handedOut.m_Reciever.roleName, "阿福");
  EXPECT_TRUE(handedOut.m_BonusList.empty());
}

}  // namespace
}  // namespace kesra::test

/*
 * Checks the wire form of the partner messages and the PartnerData store that holds their records.
 * partnerRecordsEntry and partnerRecordsDetail give the words of a record, operator+ joins them to
 * a head or a tail, and partnerRecordsReply wraps the result in a notification as a listener gets
 * it. The tests then cover field order, bodies that are cut or announce too much, requests and
 * result texts. The last ones follow the store, which keeps list records and details apart but
 * carries the values of a new detail over into the list.
 */
#include <gmock/gmock.h>

#include "ModelTest.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/PartnerData.h"
#include "data/model/partner/PartnerMessages.h"
#include "mdata/MsgID.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using PartnerWords = std::vector<std::int64_t>;

/// The words of one list entry with `treasures` treasures and `gangjin` gangjin entries.
std::vector<std::int64_t> partnerRecordsEntry(int id, int treasures, int gangjin) {
  // Most values are made from the id, so a field read from the wrong place or the wrong entry
  // shows up: id 2 gives template 1002, level 12 and skill 502.
  std::vector<std::int64_t> words{9,         id, 1000 + id, 10 + id, 3, 500 + id, id % 8,   77,
                                  1000 * id, 0,  id % 2,    40 * id, 0, 0,        treasures};
  // The count of treasures is already written as the last word above. A treasure and a gangjin
  // entry both take four words.
  for (int i = 0; i < treasures; ++i) words.insert(words.end(), {id, 77, i + 1, 90});
  words.push_back(2000 + id);
  words.push_back(gangjin);
  for (int i = 0; i < gangjin; ++i) words.insert(words.end(), {id, 1, 3, 20});
  return words;
}

/// The words of one detail: quality 4, three attributes, one piece of equipment and no set property.
std::vector<std::int64_t> partnerRecordsDetail(int id, int quality = 4) {
  // Word 14, counted from 0, is the number of attributes, and a test overwrites it by that index;
  // a new word in front of it would move it. Words 3 and 4 are the low and high halves of the
  // experience.
  return {id, 1010, 12,  5000, 1,  quality, 880, 6,      2,  77, 45,     10,     20,  200,
          3,  1,    100, 2,    50, 7,       1,   /**/ 1, 31, 90, /**/ 1, /**/ 0, 2011};
}

rt::Notification partnerRecordsReply(int id, const std::vector<std::int64_t>& words) {
  const auto message = rt::make<MessageVO>(id);
  message->contentData = wordStream(words);
  // The position is left at the end, so a reader that did not rewind would find no data at all.
  message->contentData.setPosition(message->contentData.length());
  return {"swap_socket_str_" + std::to_string(id), message, ""};
}

// The left operand must already be a vector, hence PartnerWords{...} in the tests: a bare braced
// list cannot stand beside a +.
std::vector<std::int64_t> operator+(std::vector<std::int64_t> head, const std::vector<std::int64_t>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class PartnerRecords : public ModelTest {
 public:
  static rt::Ref<MsgFORMATIONPARTNER> listed(int id, int level = 1) {
    auto record = rt::make<MsgFORMATIONPARTNER>();
    record->m_ID = id;
    record->m_Level = level;
    return record;
  }
};

TEST_F(PartnerRecords, AListReadsEveryEntryWholeIntoEitherRecord) {
  // The head is three words with the result 0 last, then the skill count 2 with the skills 11 and
  // 12, then the partner count 3. The total power closes the body after the entries.
  std::vector<std::int64_t> body{1, 77, 0, 2, 11, 12, 3};
  for (int id = 1; id <= 3; ++id) body = body + partnerRecordsEntry(id, 2, 1);
  body.push_back(999);
  const auto note = partnerRecordsReply(MsgID::DB2F2CGetFormationResultMessage, body);

  const auto list = PartnerMessages::read<PartnerMessages::ListReply<MsgFORMATIONPARTNER>>(note);
  EXPECT_THAT(list.skills, ElementsAre(11, 12));
  EXPECT_EQ(list.totalPower, 999);
  ASSERT_EQ(list.partners.size(), 3u);
  for (int id = 1; id <= 3; ++id) {
    SCOPED_TRACE(id);
    const auto& record = *list.partners.at(id - 1);
    EXPECT_THAT((std::vector{record.m_ID, record.m_PartnerID, record.m_Level, record.m_Quality, record.m_SelectSkillID,
                             record.m_Position, record.m_CharID, record.m_bInherit, record.m_Power}),
                ElementsAre(id, 1000 + id, 10 + id, 3, 500 + id, id % 8, 77, id % 2, 40 * id));
    EXPECT_EQ(record.m_Exp, 1000.0 * id);
  }
  EXPECT_EQ(wire::body(note).position(), 0u) << "rewound for the next listener";

  // The same notification is read a second time, now into the other record type. This works
  // because the first read put the stream back to 0.
  const auto roster = PartnerMessages::read<PartnerMessages::ListReply<ExItemBaseVO>>(note);
  ASSERT_EQ(roster.partners.size(), 3u);
  EXPECT_EQ(roster.partners.at(2)->imageID, 2003);
  EXPECT_EQ(roster.partners.at(2)->treasureArr.size(), 2u);
}

TEST_F(PartnerRecords, ASixtyFourBitTotalIsHighTimesTwoToThe32PlusLow) {
  auto entry = partnerRecordsEntry(1, 0, 0);
  // Words 8 and 9 are the low and high halves, giving 12884901887. A low half taken as signed
  // would be -1 and give 8589934591.
  entry.at(8) = 0xFFFFFFFF;
  entry.at(9) = 2;
  DataStream stream = wordStream(entry);
  const auto record = wire::read<rt::Ref<MsgFORMATIONPARTNER>>(stream);
  EXPECT_EQ(record->m_Exp, 2 * 4294967296.0 + 4294967295.0);
}

TEST_F(PartnerRecords, EmptyRecordsHaveTheirFixedSizesAndCutOnesFailCleanly) {
  // An empty map or list still sends its count, so 19 words remain here. The detail above has 27
  // words; its three attributes take 6 and its one item 2. The list entry comes down to 17 words,
  // 68 bytes, in the same way.
  EXPECT_EQ(wire::bytes(MsgCOMMONPARTNER()).size(), 76u);
  EXPECT_EQ(wire::bytes(MsgFORMATIONPARTNER()).size(), 68u);
  expectReadsExactly(wordStream(partnerRecordsDetail(2)),
                     [](DataStream& body) { wire::read<rt::Ref<MsgCOMMONPARTNER>>(body); });
  expectReadsExactly(wordStream(partnerRecordsEntry(2, 1, 1)),
                     [](DataStream& body) { wire::read<rt::Ref<MsgFORMATIONPARTNER>>(body); });
}

TEST_F(PartnerRecords, ADetailKeepsItsMapsAndGivesItsQualityToTheCharactersLists) {
  const auto partner = recruit(kMira, kMiraTemplate);
  partner->quality = 3;
  role()->generalArray = {partner};

  // `of` does more than read: it also writes the quality into the partner the player holds. The
  // record starts at 3, so the 4 in the last two checks can come only from this reply.
  const auto reply = PartnerMessages::DetailReply::of(partnerRecordsReply(
      MsgID::CDB2F2CRecievePartnerResultMessage, PartnerWords{1, 77, 0} + partnerRecordsDetail(kMira)));
  ASSERT_TRUE(reply.detail);
  const auto& detail = *reply.detail;
  EXPECT_EQ(detail.m_Exp, 5000 + 4294967296.0);
  EXPECT_EQ(detail.m_BattleEffectiveness, 880);
  EXPECT_THAT(detail.m_SecondAttribute, ElementsAre(Pair(1, 100), Pair(2, 50), Pair(7, 1)));
  EXPECT_THAT(detail.m_ItemMap, ElementsAre(Pair(31, 90)));
  EXPECT_TRUE(detail.m_Property.empty());
  EXPECT_EQ(detail.m_bInherit, 1);
  EXPECT_EQ(detail.m_ImageID, 2011);
  EXPECT_EQ(partner->quality, 4);
  EXPECT_EQ(role()->allGeneralArray().at(0)->quality, 4);
}

TEST_F(PartnerRecords, RepliesCutOrWithFalseCountsApplyNothing) {
  const auto partner = recruit(kMira, kMiraTemplate);
  partner->quality = 3;
  auto hugeAttributes = partnerRecordsDetail(kMira);
  // Announces 2147483647 attributes where three follow.
  hugeAttributes.at(14) = 0x7FFFFFFF;
  auto cut = partnerRecordsDetail(kMira);
  cut.pop_back();
  // Both bodies contain quality 4. They must throw before it reaches the partner, so a reply has
  // to be read to its end before anything is applied; the check for quality 3 below depends on
  // that order.
  for (const auto& detail : {hugeAttributes, cut}) {
    EXPECT_THROW(PartnerMessages::DetailReply::of(
                     partnerRecordsReply(MsgID::CDB2F2CRecievePartnerResultMessage, PartnerWords{1, 77, 0} + detail)),
                 EndOfDataError);
    EXPECT_THROW(PartnerMessages::RankUpReply::of(partnerRecordsReply(
                     MsgID::MSG_DB2F2C_PARTNER_RARE_UP_RESULT, PartnerWords{1, 77, kMira, 0, 5, 0, 6, 0} + detail)),
                 EndOfDataError);
  }
  // The whole detail, but the rank-up's tail is missing.
  EXPECT_THROW(PartnerMessages::RankUpReply::of(
                   partnerRecordsReply(MsgID::MSG_DB2F2C_PARTNER_RARE_UP_RESULT,
                                       PartnerWords{1, 77, kMira, 0, 5, 0, 6, 0} + partnerRecordsDetail(kMira))),
               EndOfDataError);
  EXPECT_EQ(partner->quality, 3);

  using PartnerMessages::read;
  // A count of 0x40000000 times four bytes is 2^32, which becomes 0 in 32 bits. A size check done
  // in that width would let this count pass.
  const auto note = partnerRecordsReply(MsgID::DB2F2CGetFormationResultMessage, {1, 77, 0, 0, 0x40000000});
  EXPECT_THROW(read<PartnerMessages::ListReply<MsgFORMATIONPARTNER>>(note), EndOfDataError);
  // The stream goes back to 0 even when the read throws, so the next listener still starts at the
  // head.
  EXPECT_EQ(wire::body(note).position(), 0u);
  EXPECT_THROW(read<PartnerMessages::DismissalReply>(partnerRecordsReply(MsgID::DB2F2CPartnerFireResultMessage,
                                                                         {1, 77, 0, kMira, 10, 0, 0, 0, 0x7FFFFFFF})),
               EndOfDataError);
  // Breaks off inside the receiver's experience: the low half, 400, is there and the high half is
  // missing.
  EXPECT_THROW(read<PartnerMessages::GiveExpReply>(
                   partnerRecordsReply(MsgID::MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT, {1, 77, 0, 2, 100, 0, 3, 400})),
               EndOfDataError);
}

TEST_F(PartnerRecords, RefusalsCarryOnlyTheirHeadAndTheRankUpPutsTheRecordFirst) {
  // The third word is the record's id in this reply, but the result in the dismissal below. With a
  // result other than 0 nothing follows, and the detail stays empty.
  const auto rankUp = PartnerMessages::RankUpReply::of(
      partnerRecordsReply(MsgID::MSG_DB2F2C_PARTNER_RARE_UP_RESULT, {1, 77, kMira, 3}));
  EXPECT_EQ(rankUp.recordID, kMira);
  EXPECT_EQ(rankUp.result, 3);
  EXPECT_FALSE(rankUp.detail);
  const auto dismissal = PartnerMessages::read<PartnerMessages::DismissalReply>(
      partnerRecordsReply(MsgID::DB2F2CPartnerFireResultMessage, {1, 77, 4}));
  EXPECT_EQ(dismissal.result, 4);
}

TEST_F(PartnerRecords, SuccessfulRepliesReadTheirTotals) {
  // The detail sits in the middle: silver 5 and gold 6 + 2^32 come before it; gift gold, favour,
  // gold favour and the power come after it.
  const auto rankUp = PartnerMessages::RankUpReply::of(partnerRecordsReply(
      MsgID::MSG_DB2F2C_PARTNER_RARE_UP_RESULT,
      PartnerWords{1, 77, kMira, 0, 5, 0, 6, 1} + partnerRecordsDetail(kMira) + PartnerWords{7, 0, 8, 0, 9, 0, 1234}));
  EXPECT_THAT((std::vector{rankUp.silver, rankUp.gold, rankUp.giftGold, rankUp.favour, rankUp.goldFavour}),
              ElementsAre(5, 6 + 4294967296.0, 7, 8, 9));
  EXPECT_EQ(rankUp.detail->m_Quality, 4);
  EXPECT_EQ(rankUp.power, 1234);

  // Behind the id stand the two favours as 64-bit values, 150 and 20, then the number of goods, 1,
  // and that item's own record.
  const auto dismissal = PartnerMessages::read<PartnerMessages::DismissalReply>(
      partnerRecordsReply(MsgID::DB2F2CPartnerFireResultMessage,
                          {1, 77, 0, kMira, 150, 0, 20, 0, 1, /**/ 5, 50, 77, 0, 0, 3, 0, 0, 0, 1, 101, 7}));
  EXPECT_EQ(dismissal.recordID, kMira);
  EXPECT_THAT((std::vector{dismissal.favour, dismissal.goldFavour}), ElementsAre(150, 20));
  ASSERT_EQ(dismissal.goods.size(), 1u);
  EXPECT_EQ(dismissal.goods.at(0)->itemID, 50);
  EXPECT_EQ(dismissal.goods.at(0)->maxNum, 3);

  const auto inheritance = PartnerMessages::read<PartnerMessages::GiveExpReply>(
      partnerRecordsReply(MsgID::MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT, {1, 77, 0, 2, 0, 0, 3, 1250, 0, 1000, 0}));
  EXPECT_THAT((std::vector{inheritance.giverID, inheritance.targetID}), ElementsAre(2, 3));
  EXPECT_THAT((std::vector{inheritance.giverExp, inheritance.targetExp, inheritance.changeExp}),
              ElementsAre(0, 1250, 1000));
}

TEST_F(PartnerRecords, RequestsWriteTheirWordsInOrder) {
  const std::pair<rt::Ref<MessageVO>, std::vector<std::int64_t>> cases[] = {
      {PartnerMessages::detailRequest(77, 5), {0, 77, 5}},        {PartnerMessages::listRequest(88), {0, 88}},
      {PartnerMessages::dismissalRequest(77, 5), {0, 77, 5}},     {PartnerMessages::rankUpRequest(77, 5), {0, 77, 5}},
      {PartnerMessages::giveExpRequest(77, 5, 6), {0, 77, 5, 6}},
  };
  // Matched with the cases by position, so a new case needs its id in the same place here.
  const int ids[] = {10165, 10166, 10168, 10176, 10177};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].first->messageID, ids[i]);
    EXPECT_EQ(cases[i].first->contentData.bytes(), wordStream(cases[i].second).bytes());
  }
}

TEST_F(PartnerRecords, EachResultHasItsText) {
  using PartnerMessages::resultText;
  // Reply 20166 has one text for results 1 and 9 alike, 20176 has a text for success too, and a
  // result without a text of its own gives an empty string, as 20177 does with 4.
  const std::tuple<int, int, std::string_view> cases[] = {
      {20165, 0, ""},
      {20165, 2, ""},
      {20166, 0, ""},
      {20166, 1, "获取伙伴列表失败"},
      {20166, 9, "获取伙伴列表失败"},
      {20168, 0, ""},
      {20168, 4, "该伙伴正在海贼团探宝"},
      {20168, 5, ""},
      {20176, 0, "伙伴升阶成功"},
      {20176, 3, "钱币不够"},
      {20176, -1, ""},
      {20177, 3, "条件不符合"},
      {20177, 4, ""},
  };
  for (const auto& [reply, result, text] : cases) EXPECT_EQ(resultText(reply, result), text) << reply << " " << result;
}

TEST_F(PartnerRecords, TheLevelIsTheLastRowWhoseExperienceIsReached) {
  // Level 4 is missing, and the search stops at the gap: 5000 gives level 3, although the row of
  // level 5 asks for only 400. Experience below the first row gives 0.
  putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, {{1, 0}, {2, 100}, {3, 300}, {5, 400}});
  for (const auto& [experience, level] : {std::pair{-1.0, 0}, {0.0, 1}, {99.0, 1}, {100.0, 2}, {5000.0, 3}}) {
    EXPECT_EQ(PartnerData::getLevelByExp(experience), level) << experience;
  }
  std::vector<rt::ValueList> rows;
  for (int key = 1; key <= 600; ++key) rows.push_back({key, key});
  putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, rows);
  // The experience passes all 600 rows, yet the search ends at level 499.
  EXPECT_EQ(PartnerData::getLevelByExp(1e6), 499);
  // Without a row for level 1 the search has nowhere to start and gives 0, even though level 2
  // would be reached.
  putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, {{2, 0}});
  EXPECT_EQ(PartnerData::getLevelByExp(1e6), 0);
}

TEST_F(PartnerRecords, TheStoreKeepsDetailsByIdAndBringsTheListUpToDate) {
  const auto store = rt::make<PartnerData>();
  // Two records share the id 5. Lookup by id gives the first of them, while an update from a
  // detail has to reach both.
  const auto first = listed(5), twin = listed(5), other = listed(6);
  first->m_bInherit = 1;
  first->m_LevelUpMoneyNum = 30;
  store->updateFormationPartnerList(FormationPartnerList({first, other, twin}));
  EXPECT_EQ(store->getIndexByID(6), 1);
  EXPECT_EQ(store->getIndexByID(9), -1);
  EXPECT_EQ(store->getFormationPartnerByID(5), first);

  DataStream detailBody = wordStream(partnerRecordsDetail(5));
  auto detail = wire::read<rt::Ref<MsgCOMMONPARTNER>>(detailBody);
  // Made different from the 1 in the list record; with equal values the check that the list keeps
  // its own flag would prove nothing.
  detail->m_bInherit = 0;
  store->updateCommonPartner(detail);
  EXPECT_EQ(store->getCommonPartnerByID(5), detail);
  for (const auto& record : {first, twin}) {
    EXPECT_THAT((std::vector{record->m_Level, record->m_Quality, record->m_Power, record->m_Position}),
                ElementsAre(12, 4, 880, 2));
  }
  EXPECT_EQ(first->m_bInherit, 1) << "the flag is the list's own";
  EXPECT_EQ(first->m_LevelUpMoneyNum, 30);

  DataStream strangerBody = wordStream(partnerRecordsDetail(40));
  auto stranger = wire::read<rt::Ref<MsgCOMMONPARTNER>>(strangerBody);
  // Id 40 is not in the list. The detail is kept all the same, and the list record with id 6 stays
  // at level 1.
  store->updateCommonPartner(stranger);
  EXPECT_EQ(store->getCommonPartnerByID(40), stranger);
  EXPECT_EQ(other->m_Level, 1);
  EXPECT_FALSE(store->getCommonPartnerByID(41));

  // The level is worked out from the experience: 300 reaches the row of level 3. The later call
  // with the unknown id 9 adds no record.
  store->updateExpLevel(6, 300);
  EXPECT_EQ(other->m_Level, 3);
  EXPECT_EQ(other->m_Exp, 300);
  store->updateExpLevel(9, 300);
  EXPECT_EQ(store->getIndexByID(9), -1);

  const FormationPartnerList held = store->m_PartnerList;
  store->clearAll();
  EXPECT_TRUE(store->m_PartnerList.empty());
  EXPECT_TRUE(store->m_PartnerCommonList.empty());
  EXPECT_EQ(held.size(), 3u) << "a holder of the old list keeps it";
}

TEST_F(PartnerRecords, ADetailFromAStatRecordIsThePlayersOwn) {
  role()->roleID = 77;
  recruit(kMira, kMiraTemplate, 3)->jicheng = 1;
  const auto stats = CompanionData::backCommonPartnerVO(kMira);
  auto detail = rt::make<MsgCOMMONPARTNER>();
  // Leftovers from an earlier use. The stat record has neither an image nor items, so reading it
  // must reset both instead of leaving the old values.
  detail->m_ImageID = 9;
  detail->m_ItemMap[1] = 2;
  detail->readFromCompanionVO(stats);
  // In a detail m_Power is the strength. Its battle power is m_BattleEffectiveness, the value that
  // becomes m_Power in a list record.
  EXPECT_THAT((std::vector{detail->m_ID, detail->m_PartnerID, detail->m_Level, detail->m_Position, detail->m_CharID,
                           detail->m_Power, detail->m_HP, detail->m_bInherit, detail->m_ImageID}),
              ElementsAre(kMira, kMiraTemplate, 2, 3, 77, stats->str, stats->hp, 1, 0));
  EXPECT_EQ(detail->m_SelectSkillID, stats->currentSkill ? stats->currentSkill->skillID : 0);
  EXPECT_TRUE(detail->m_ItemMap.empty());
  EXPECT_EQ(detail->m_CompanionVO, stats);

  const auto listed = rt::make<MsgFORMATIONPARTNER>();
  // Reads from the player's own record, not from the stats; jicheng becomes m_bInherit.
  listed->readByExVO(*CompanionData::getExItemBaseVOByID(kMira));
  EXPECT_THAT((std::vector{listed->m_ID, listed->m_PartnerID, listed->m_Level, listed->m_Position, listed->m_bInherit}),
              ElementsAre(kMira, kMiraTemplate, 2, 3, 1));
}

}  // namespace
}  // namespace kesra::test

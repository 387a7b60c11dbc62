/*
 * Turns the bodies of guild messages into records. The UnionServe readers hand a lambda to
 * readWith, which makes the record and passes it on with the body; Msg20257, Msg20334 and Msg30248
 * work on the body directly. Fields are read strictly in wire order, so a count has to be in
 * before the list that it measures. Some values are not read but filled in afterwards: the
 * capacities from the guild table, and the names and ids copied out of nested records. Reading
 * Msg20257 can also change the player's role data.
 */
#include "data/model/guild/UnionRecords.h"

#include <fmt/format.h>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/GuildSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Log.h"

namespace kesra {
namespace {

/// The capacity of a guild of this level: 0 when the table has no row for it.
int capacityOf(int level) {
  for (const auto& row : XMLHelper::getUnionUpgradeConfig()) {
    if (row->Union_Lv == level) return row->PopulationMax;
  }
  return 0;
}

void fillCapacities(std::vector<MSG_BASE_UNION>& rows) {
  // The wire form of these rows has no `sum`, so it is worked out here from the level.
  for (auto& row : rows) row.sum = capacityOf(row.level);
}

/// A new record read by `read` from the message's body, or none for none.
template <class Record, class Read>
rt::Ref<Record> readWith(const rt::Ref<MessageVO>& received, Read read) {
  // A null message gives a null record without calling `read`. The lambdas therefore need no test
  // of their own, but whoever uses the result does.
  if (!received) return nullptr;
  auto record = rt::make<Record>();
  read(wire::body(received), *record);
  return record;
}

}  // namespace

void MSG_GAME_UNION::fields(wire::Reader& io) {
  io(id, wire::text<32>(name), baseCharacter, level, contribution, noticeLen);
  // The length is copied by the cast when the arguments are evaluated, so noticeLen has to be read
  // by an earlier call. Joined to the call above, this would use the value from before the
  // reading.
  io(wire::textOf(notice, static_cast<std::uint32_t>(noticeLen)), ranking, sum, camp);
  // The guild's character record is that of its chief. It is filled by the reading above, so the
  // copies have to come after it.
  chiefID = baseCharacter.roleId;
  chiefName = baseCharacter.roleName;
}

// Close to MSG_GAME_UNION but not the same: it has `num`, no `sum` and no notice, and contribution
// goes through wire::u32. The two layouts cannot stand in for each other.
void MSG_BASE_UNION::fields(wire::Reader& io) {
  io(id, wire::text<32>(name), baseCharacter, level, wire::u32(contribution), num, ranking, camp);
  chiefID = baseCharacter.roleId;
  chiefName = baseCharacter.roleName;
}

void MSG_INFO_UNION::fields(wire::Reader& io) {
  io(legionId, wire::text<32>(legionName), camp);
  rt::log(fmt::format("legionId {} legionName {} camp {}", legionId, legionName, camp));
}

void MSG_RANKING_ROLE::fields(wire::Reader& io) {
  io(baseCharacter, legionId, wire::text<32>(legionName), winningStreakNum);
  // Copied after the reading, as baseCharacter has no values from the message before it.
  playerID = baseCharacter.roleId;
  playerName = baseCharacter.roleName;
  quality = baseCharacter.quality;
  rt::log(fmt::format("playerID {} playerName {} legionId {} legionName {} winningStreakNum {}", playerID, playerName,
                      legionId, legionName, winningStreakNum));
}

rt::Ref<ListUnionVO> UnionServe::readCatchUnionList(const rt::Ref<MessageVO>& received) const {
  return readWith<ListUnionVO>(received, [](DataStream& body, ListUnionVO& vo) {
    // `num` is read in the same call that uses it. The fields are taken from left to right, so the
    // count is known when the rows begin: a `num` of 3 is followed by three rows.
    wire::read(body, vo.playerSerialNum, vo.start, vo.end, vo.sum, vo.num, wire::repeat(vo.arr, vo.num));
    // Has to wait for the rows, since a capacity depends on the row's level.
    fillCapacities(vo.arr);
  });
}

rt::Ref<SeachUnionVO> UnionServe::readSeachUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<SeachUnionVO>(received, [](DataStream& body, SeachUnionVO& vo) {
    // Both texts stand ahead of the count, so they must be read even when just the rows are
    // wanted.
    wire::read(body, vo.playerSerialNum, wire::sizedText(vo.unionName), wire::sizedText(vo.chiefName), vo.num,
               wire::repeat(vo.arr, vo.num));
    fillCapacities(vo.arr);
  });
}

rt::Ref<ApplicantUnionVO> UnionServe::readApplicantUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<ApplicantUnionVO>(received, [](DataStream& body, ApplicantUnionVO& vo) {
    // Four bytes between the serial and the count have no field here. Without the skip the count
    // would be read from them and the rows would start too early.
    wire::read(body, vo.playerSerialNum, wire::skip<4>, vo.num, wire::repeat(vo.vector, vo.num));
  });
}

rt::Ref<CreateUnionVO> UnionServe::readCreateUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<CreateUnionVO>(received, [](DataStream& body, CreateUnionVO& vo) {
    // There is no branch on `result`: the guild record and the amounts are read whatever it holds,
    // so the body has to carry them all. giftGold comes after the guild record, apart from the
    // other two amounts.
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.result, wire::i64(vo.money), wire::i64(vo.RMB), vo.unionInfo,
               wire::i64(vo.giftGold));
  });
}

rt::Ref<JoinUnionVO> UnionServe::readJoinUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<JoinUnionVO>(received, [](DataStream& body, JoinUnionVO& vo) {
    // The place of `result` differs between replies: last here, but ahead of the guild id in the
    // member list and ahead of the guild record in readCatchUnionData.
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.unionID, vo.result);
  });
}

rt::Ref<CancelUnionVO> UnionServe::readCancelUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<CancelUnionVO>(received, [](DataStream& body, CancelUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.unionID, vo.result);
  });
}

rt::Ref<InfoUnionVO> UnionServe::readCatchUnionData(const rt::Ref<MessageVO>& received) const {
  return readWith<InfoUnionVO>(received, [](DataStream& body, InfoUnionVO& vo) {
    // The guild record is read whatever `result` says, so callers have to look at `result`
    // themselves.
    wire::read(body, vo.playerSerialNum, vo.unionID, vo.result, vo.unionInfo);
  });
}

rt::Ref<ItemListUnionVO> UnionServe::readCatchUnionMemberList(const rt::Ref<MessageVO>& received) const {
  return readWith<ItemListUnionVO>(received, [](DataStream& body, ItemListUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.result, vo.unionID, vo.num, wire::repeat(vo.arr, vo.num));
  });
}

rt::Ref<PositionListUnionVO> UnionServe::readPositionCatchUnionList(const rt::Ref<MessageVO>& received) const {
  return readWith<PositionListUnionVO>(received, [](DataStream& body, PositionListUnionVO& vo) {
    // One position is sent for the whole list, ahead of the count, and not one per row.
    wire::read(body, vo.playerSerialNum, vo.unionID, vo.position, vo.num, wire::repeat(vo.arr, vo.num));
  });
}

rt::Ref<JoinHandleUnionVO> UnionServe::readUnionJoinHandle(const rt::Ref<MessageVO>& received) const {
  return readWith<JoinHandleUnionVO>(received, [](DataStream& body, JoinHandleUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.joinID, vo.type, vo.result);
  });
}

rt::Ref<ExchangeExploitUnionVO> UnionServe::readExchangeExploit(const rt::Ref<MessageVO>& received) const {
  return readWith<ExchangeExploitUnionVO>(received, [](DataStream& body, ExchangeExploitUnionVO& vo) {
    // `add` stands between the amounts, so giftGold cannot be moved up beside money and RMB. The
    // amounts go into the record and the role data is not touched.
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.result, vo.surplus, wire::i64(vo.money), wire::i64(vo.RMB),
               vo.add, wire::i64(vo.giftGold));
  });
}

rt::Ref<TransferUnionVO> UnionServe::readPresidentTransfer(const rt::Ref<MessageVO>& received) const {
  return readWith<TransferUnionVO>(received, [](DataStream& body, TransferUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.newPlayerID, vo.result);
  });
}

rt::Ref<RemoveUnionVO> UnionServe::readRemoveUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<RemoveUnionVO>(received, [](DataStream& body, RemoveUnionVO& vo) {
    // The other player's id follows `result` here, whereas in readPresidentTransfer it comes
    // before it.
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.result, vo.revPlayerID);
  });
}

rt::Ref<NoticeUnionVO> UnionServe::readAmendNotice(const rt::Ref<MessageVO>& received) const {
  return readWith<NoticeUnionVO>(received, [](DataStream& body, NoticeUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.result, wire::sizedText(vo.str));
  });
}

rt::Ref<AgreeJoinUnionVO> UnionServe::readAgreeJoinUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<AgreeJoinUnionVO>(received, [](DataStream& body, AgreeJoinUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.state, vo.unionID, wire::text<32>(vo.unionName), vo.info);
    // The applicant's data arrives inside `info`; these copies are made once it has been read.
    vo.playerID = vo.info.roleID;
    vo.playerName = vo.info.roleName;
    vo.quality = vo.info.quality;
  });
}

rt::Ref<BattleResultStoreHouseUnionVO> UnionServe::readBattleResultStoreHouseUnion(
    const rt::Ref<MessageVO>& received) const {
  return readWith<BattleResultStoreHouseUnionVO>(received, [](DataStream& body, BattleResultStoreHouseUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.num, wire::repeat(vo.arr, vo.num));
  });
}

rt::Ref<BattleRankResultUnionVO> UnionServe::readBattleRankResultUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<BattleRankResultUnionVO>(received, [](DataStream& body, BattleRankResultUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.num);
    rt::log(fmt::format("MSG_DB2F2C_REQUEST_UNION_BATTLE_RANK_RESULT num {}", vo.num));
    // Goes on in the same stream where the first call stopped. The split puts the count into the
    // log before the rows are read.
    wire::read(body, wire::repeat(vo.legionRankingList, vo.num));
  });
}

rt::Ref<BattlePlayerResultUnionVO> UnionServe::readBattlePlayerResultUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<BattlePlayerResultUnionVO>(received, [](DataStream& body, BattlePlayerResultUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.num);
    rt::log(fmt::format("MSG_DB2F2C_REQUEST_UNION_BATTLE_PLAYER_RANK_RESULT num {}", vo.num));
    // Continues after the count, as in the guild ranking above.
    wire::read(body, wire::repeat(vo.playerRankingList, vo.num));
  });
}

rt::Ref<BattleEnterResultUnionVO> UnionServe::readBattleEnterResultUnion(const rt::Ref<MessageVO>& received) const {
  return readWith<BattleEnterResultUnionVO>(received, [](DataStream& body, BattleEnterResultUnionVO& vo) {
    wire::read(body, vo.playerSerialNum, vo.playerID, vo.result);
    rt::log(fmt::format("MSG_DB2F2C_UNION_BATTLE_ENTER_RESULT result {}", vo.result));
  });
}

rt::Ref<Msg20257> Msg20257::readMsg20257(DataStream& body) {
  auto reply = rt::make<Msg20257>();
  wire::read(body, reply->palyerSerialNum_, reply->roleId_, reply->result);
  // For any other result the reading ends here: the amounts and the bonus list keep their initial
  // values, and the role data stays unchanged. The caller still gets a record and can look at
  // `result`.
  if (reply->result != kSummoned) return reply;
  wire::read(body, wire::i64(reply->yinbi), wire::i64(reply->jinbi), reply->bonusNum,
             wire::repeat(reply->bonusList, reply->bonusNum), wire::i64(reply->gift));
  // Assigned and not added, so `gift` is taken as the new total: with 100 in the role data and 130
  // in the reply, 130 remains.
  role()->giftGold = reply->gift;
  return reply;
}

Msg20334::Msg20334(DataStream& body) {
  wire::read(body, m_ConnectSerial, m_CharID, m_Type, m_Result, m_BonusCount);
  // The cast copies the count before this call reads anything, so m_BonusCount must already have
  // been read by the call above.
  wire::read(body, wire::repeat(m_BonusList, static_cast<std::uint32_t>(m_BonusCount)));
}

Msg30248::Msg30248(DataStream& body) {
  wire::read(body, m_ConnectSerial, m_CharID, m_Sender, m_Reciever, m_BonusNum);
  rt::log(fmt::format("30248 serial {} character {} count {}", m_ConnectSerial, m_CharID, m_BonusNum));
  // A second call for the same reason as in Msg20334: the cast needs a count that is already read.
  wire::read(body, wire::repeat(m_BonusList, static_cast<std::uint32_t>(m_BonusNum)));
}

}  // namespace kesra

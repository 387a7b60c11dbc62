#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mdata/BasicVO.h"
#include "mdata/WireMessage.h"
#include "runtime/core/App.h"

namespace kesra {

/// One line of a hand-out from the guild warehouse.
struct AssignedItem {
  int receiverID = 0;  ///< The receiving member's character id.
  int itemID = 0;      ///< The warehouse entry's record id, not the item's.
  int itemNum = 0;
};

struct ListUnionVO;
struct SeachUnionVO;
struct ApplicantUnionVO;
struct CreateUnionVO;
struct JoinUnionVO;
struct CancelUnionVO;
struct InfoUnionVO;
struct ItemListUnionVO;
struct PositionListUnionVO;
struct JoinHandleUnionVO;
struct ExchangeExploitUnionVO;
struct TransferUnionVO;
struct RemoveUnionVO;
struct NoticeUnionVO;
struct AgreeJoinUnionVO;
struct BattleResultStoreHouseUnionVO;
struct BattleRankResultUnionVO;
struct BattlePlayerResultUnionVO;
struct BattleEnterResultUnionVO;

/// Builds the guild's requests, which the caller sends, and reads its replies. It keeps nothing between calls.
///
/// The readers take the received message, read from its body's present position and throw EndOfDataError on a cut
/// body; they give none for a message without a body. Their records live with the guild's records
/// (data/model/guild/UnionRecords.h), which a caller of a reader includes.
class UnionServe : public rt::Object {
 public:
  static constexpr int kApplicants = 0, kOfficers = 2;
  /// The answers to an application.
  static constexpr int kAccept = 0, kRefuse = 1, kRefuseAll = 2;

  static rt::Ref<UnionServe> getInstance() { return &rt::instance<UnionServe>(); }

  // Finding, joining and running a guild.
  /// Positions from 1, the last one included.
  rt::Ref<MessageVO> sendCatchUnionList(int first, int last) const;
  rt::Ref<MessageVO> sendSeachUnion(const std::string& unionName = {}, const std::string& chiefName = {}) const {
    return wire::message(10212, 0, wire::sizedText(unionName), wire::sizedText(chiefName));
  }
  rt::Ref<MessageVO> sendApplicantUnion() const { return wire::message(10268, 0, 0); }
  rt::Ref<MessageVO> sendCreateUnion(const std::string& name) const {
    return wire::message(10090, 0, 0, wire::text<64>(name));
  }
  rt::Ref<MessageVO> sendJoinUnion(int unionID) const { return wire::message(10092, 0, 0, unionID); }
  /// Asks for a guild's record.
  rt::Ref<MessageVO> sendCatchUnionData(int unionID) const { return wire::message(10103, 0, unionID); }
  rt::Ref<MessageVO> sendCatchUnionMemberList(int unionID) const { return wire::message(10104, 0, unionID); }
  /// Asks for the members who hold a post.
  rt::Ref<MessageVO> sendPositionCatchUnionList(int unionID, int position) const {
    return wire::message(10211, 0, unionID, position);
  }
  /// `answer` is kAccept, kRefuse or kRefuseAll; the last with applicant 0.
  rt::Ref<MessageVO> sendUnionJoinHandle(int applicant, int answer) const {
    return wire::message(10094, 0, 0, applicant, answer);
  }
  rt::Ref<MessageVO> sendExchangeExploit(int amount) const { return wire::message(10095, 0, 0, amount); }
  rt::Ref<MessageVO> sendPresidentTransfer(int newChief) const { return wire::message(10097, 0, 0, newChief); }
  /// Leaving: the player's own id.
  rt::Ref<MessageVO> sendRemoveUnion(int member) const { return wire::message(10098, 0, 0, member); }
  rt::Ref<MessageVO> sendAmendNotice(const std::string& notice) const {
    return wire::message(10100, 0, 0, wire::sizedText(notice));
  }

  // The warehouse.
  rt::Ref<MessageVO> sendStoreHouseUnion() const { return wire::message(10228, 0, 0); }
  rt::Ref<MessageVO> send10229(const std::vector<AssignedItem>& lines) const;

  // The encounter war and the island war.
  rt::Ref<MessageVO> sendBattleStatueUnion() const;
  rt::Ref<MessageVO> sendBattleRankResultUnion() const;
  rt::Ref<MessageVO> sendBattlePlayerResultUnion() const;
  rt::Ref<MessageVO> sendBattleEnterResultUnion() const;
  rt::Ref<MessageVO> sendBattleResultCharInfoUnion() const;
  rt::Ref<MessageVO> sendBattleResultUnion() const;
  rt::Ref<MessageVO> sendBattleIslandsGetTeamRankUnion() const { return wire::message(10238, 0); }

  // Readers.
  rt::Ref<ListUnionVO> readCatchUnionList(const rt::Ref<MessageVO>& received) const;
  rt::Ref<SeachUnionVO> readSeachUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<ApplicantUnionVO> readApplicantUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<CreateUnionVO> readCreateUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<JoinUnionVO> readJoinUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<CancelUnionVO> readCancelUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<InfoUnionVO> readCatchUnionData(const rt::Ref<MessageVO>& received) const;
  rt::Ref<ItemListUnionVO> readCatchUnionMemberList(const rt::Ref<MessageVO>& received) const;
  rt::Ref<PositionListUnionVO> readPositionCatchUnionList(const rt::Ref<MessageVO>& received) const;
  rt::Ref<JoinHandleUnionVO> readUnionJoinHandle(const rt::Ref<MessageVO>& received) const;
  rt::Ref<ExchangeExploitUnionVO> readExchangeExploit(const rt::Ref<MessageVO>& received) const;
  rt::Ref<TransferUnionVO> readPresidentTransfer(const rt::Ref<MessageVO>& received) const;
  rt::Ref<RemoveUnionVO> readRemoveUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<NoticeUnionVO> readAmendNotice(const rt::Ref<MessageVO>& received) const;
  rt::Ref<AgreeJoinUnionVO> readAgreeJoinUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<BattleResultStoreHouseUnionVO> readBattleResultStoreHouseUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<BattleRankResultUnionVO> readBattleRankResultUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<BattlePlayerResultUnionVO> readBattlePlayerResultUnion(const rt::Ref<MessageVO>& received) const;
  rt::Ref<BattleEnterResultUnionVO> readBattleEnterResultUnion(const rt::Ref<MessageVO>& received) const;
};

/// Asks for the state of the guild boss.
struct Msg10261 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10261, 0, 0); }
};

/// The state of the guild boss, as the map that travels on under `NOTE`. "isBoss" is 1 while the boss is summoned.
struct Msg20261 {
  static constexpr char NOTE[] = "msg20261";

  static rt::Value readMsg20261(DataStream& body) {
    rt::ValueMap state;
    for (const char* key : {"palyerSerialNum", "roleId", "isBoss", "summonNum", "atBossNum"}) {
      state.set(key, wire::read<std::uint32_t>(body));
    }
    return state;
  }
};

/// Asks for the two daily guild bonuses.
struct Msg10333 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10333, 0, 0); }
};

/// The bonus by guild level and the one by the member's own contribution.
struct Msg20333 : BasicVO {
  static constexpr char NOTE[] = "Msg20333";
  static constexpr int kClaimable = 1, kClaimed = 2;

  int m_ConnectSerial = 0, m_CharID = 0;
  int m_bUnionBonus = 0, m_bPlayerBonus = 0;

  explicit Msg20333(DataStream& body) { wire::read(body, m_ConnectSerial, m_CharID, m_bUnionBonus, m_bPlayerBonus); }
};

/// Claims a guild bonus: 1 by guild level, 2 by the member's own contribution.
struct Msg10334 {
  static constexpr int kUnionBonus = 1, kPlayerBonus = 2;
  static rt::Ref<MessageVO> createMsg(int type) { return wire::message(10334, 0, 0, type); }
};

/// Summons the guild boss.
struct Msg10257 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10257, 0, 0); }
};

/// The answer to a hand-out from the warehouse. 1 is success.
class Msg20229 : public BasicVO {
 public:
  static constexpr std::uint32_t kDone = 1;

  explicit Msg20229(DataStream& body) {
    wire::read(body, sn_, roleID_, receiveRoleID, assignedRecordID, assignedNum, result);
  }

  std::uint32_t receiveRoleID = 0, assignedRecordID = 0, assignedNum = 0, result = 0;

 private:
  std::uint32_t sn_ = 0, roleID_ = 0;
};

/// Asks who holds the island.
struct Msg10272 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10272, 0, 0); }
};

/// Who holds the island and how the last battle ended.
struct Msg20272 : BasicVO {
  static constexpr std::uint32_t kAttackersWon = 1;

  std::uint32_t sn = 0, roleID = 0, state = 0, battlerResult = 0;
  std::uint32_t currentGuildID = 0;
  std::string currentGuildName;
  std::uint32_t lastTurnGuildID = 0;
  std::string lastTurnGuildName;
  std::uint32_t hitNum = 0;

  Msg20272() = default;
  explicit Msg20272(DataStream& body) {
    wire::read(body, sn, roleID, state, battlerResult, currentGuildID, wire::text<32>(currentGuildName),
               lastTurnGuildID, wire::text<32>(lastTurnGuildName), hitNum);
  }
};

}  // namespace kesra

#pragma once

#include <string>
#include <vector>

#include "data/model/BaseVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/social/BaseCharacter.h"
#include "mdata/message/UnionMessages.h"

/// The guild's records, as its replies carry them, and the readers of UnionServe.
namespace kesra {

/// A guild in full: the answer to a creation and to a guild's record.
struct MSG_GAME_UNION : wire::Record<MSG_GAME_UNION> {
  int id = 0;
  std::string name;
  BaseCharacter baseCharacter;  ///< The chief.
  int chiefID = 0;
  std::string chiefName;
  int level = 0;
  int contribution = 0;  ///< Against the next level's `Upgrade_Contribution`.
  int noticeLen = 0;
  std::string notice;
  int ranking = 0;
  int sum = 0;   ///< Members now.
  int camp = 0;  ///< The faction from 1; 0 for none.

  void fields(wire::Reader& io);
};

/// A row of the guild list.
struct MSG_BASE_UNION : wire::Record<MSG_BASE_UNION> {
  int id = 0;
  std::string name;
  BaseCharacter baseCharacter;
  int chiefID = 0;
  std::string chiefName;
  int level = 0;
  double contribution = 0;
  int num = 0;  ///< Members now.
  int ranking = 0;
  int camp = 0;
  int sum = 0;  ///< Not on the wire: the level's capacity, 0 when the level has no row.

  void fields(wire::Reader& io);
};

/// A member or an applicant.
struct MSG_UNION_MEMBER : wire::Record<MSG_UNION_MEMBER> {
  static constexpr int kApplicant = 0, kMember = 1, kOfficer = 2, kChief = 9;

  BaseCharacter baseCharacter;
  int uniontID = 0;
  int position = 0;
  double contribution = 0;
  double time = 0;  ///< The last login, in ms since 1970.
  int state = 0;    ///< 1 online.

  void fields(auto& io) { io(baseCharacter, uniontID, position, wire::u32(contribution), wire::i64(time), state); }
};

/// An entry of the guild warehouse.
struct MSG_UNION_STOREHOUSE : wire::Record<MSG_UNION_STOREHOUSE> {
  int storehouseID = 0;
  int unionID = 0;
  int num = 0;
  int itemID = 0;
  double time = 0;

  void fields(auto& io) { io(storehouseID, unionID, num, itemID, wire::i64(time)); }
};

/// A row of the encounter war's guild ranking.
struct MSG_INFO_UNION : wire::Record<MSG_INFO_UNION> {
  int legionId = 0;
  std::string legionName;
  int camp = 0;

  void fields(wire::Reader& io);
};

/// A row of the encounter war's player ranking.
struct MSG_RANKING_ROLE : wire::Record<MSG_RANKING_ROLE> {
  BaseCharacter baseCharacter;
  int playerID = 0;
  std::string playerName;
  int quality = 0;
  int legionId = 0;
  std::string legionName;
  int winningStreakNum = 0;

  void fields(wire::Reader& io);
};

/// A member row as the guild window shows it.
struct UnionMemberInfo : rt::Object {
  int playerID = 0;
  int uniontID = 0;
  std::string position;  ///< The post's title.
  double contribution = 0;
  std::string name;
  int level = 0;
  std::string time;  ///< How long the member has been away.
  int VIP = 0;
  int monsterId = 0;
  int state = 0;
  BaseCharacter baseCharacter;
  std::uint32_t color = 0;  ///< The warehouse's member list keeps the name's colour here.
};

struct ListUnionVO : BaseVO {
  int start = 0, end = 0, sum = 0, num = 0;
  std::vector<MSG_BASE_UNION> arr;
};

struct SeachUnionVO : BaseVO {
  std::string unionName, chiefName;
  int num = 0;
  std::vector<MSG_BASE_UNION> arr;
};

struct ApplicantUnionVO : BaseVO {
  int num = 0;
  std::vector<int> vector;
};

struct CreateUnionVO : BaseVO {
  int result = 0;
  double money = 0, RMB = 0, giftGold = 0;
  MSG_GAME_UNION unionInfo;
};

struct JoinUnionVO : BaseVO {
  int unionID = 0, result = 0;
};

struct CancelUnionVO : BaseVO {
  int unionID = 0, result = 0;
};

struct InfoUnionVO : BaseVO {
  int unionID = 0, result = 0;
  MSG_GAME_UNION unionInfo;
};

struct ItemListUnionVO : BaseVO {
  int result = 0, unionID = 0, num = 0;
  std::vector<MSG_UNION_MEMBER> arr;
};

struct PositionListUnionVO : BaseVO {
  int unionID = 0, position = 0, num = 0;
  std::vector<MSG_UNION_MEMBER> arr;
};

struct JoinHandleUnionVO : BaseVO {
  int joinID = 0, type = 0, result = 0;
};

struct ExchangeExploitUnionVO : BaseVO {
  int result = 0, surplus = 0, add = 0;
  double money = 0, RMB = 0, giftGold = 0;
};

struct TransferUnionVO : BaseVO {
  int newPlayerID = 0, result = 0;
};

struct RemoveUnionVO : BaseVO {
  int result = 0, revPlayerID = 0;
};

struct NoticeUnionVO : BaseVO {
  int result = 0;
  std::string str;
};

/// Somebody joined, was removed, left or became the chief.
struct AgreeJoinUnionVO : BaseVO {
  static constexpr int kJoined = 1, kRemoved = 2, kLeft = 3, kNewChief = 4;

  int state = 0, unionID = 0;
  std::string unionName;
  BASE_CHARACTER info;
  std::string playerName;
  int quality = 0;
};

struct BattleResultStoreHouseUnionVO : BaseVO {
  int num = 0;
  std::vector<MSG_UNION_STOREHOUSE> arr;
};

struct BattleRankResultUnionVO : BaseVO {
  int num = 0;
  std::vector<MSG_INFO_UNION> legionRankingList;
};

struct BattlePlayerResultUnionVO : BaseVO {
  int num = 0;
  std::vector<MSG_RANKING_ROLE> playerRankingList;
};

struct BattleEnterResultUnionVO : BaseVO {
  int result = 0;
};

/// The answer to a summons of the guild boss. 1 is success, and only then does more than the result follow.
class Msg20257 : public BasicVO {
 public:
  static constexpr std::uint32_t kSummoned = 1, kAlreadyThere = 9;

  /// On success the character's gift gold is taken from the reply at once.
  static rt::Ref<Msg20257> readMsg20257(DataStream& body);

  std::uint32_t result = 0;
  double yinbi = 0, jinbi = 0, gift = 0;
  std::uint32_t bonusNum = 0;
  BonusList bonusList;

 private:
  std::uint32_t palyerSerialNum_ = 0, roleId_ = 0;
};

/// A guild bonus claimed. Its rewards count whatever the result.
struct Msg20334 : BasicVO {
  int m_ConnectSerial = 0, m_CharID = 0, m_Type = 0, m_Result = 0, m_BonusCount = 0;
  BonusList m_BonusList;

  explicit Msg20334(DataStream& body);
};

/// Goods handed out of the warehouse, told to every member.
struct Msg30248 : BasicVO {
  int m_ConnectSerial = 0, m_CharID = 0;
  BaseCharacter m_Sender, m_Reciever;
  int m_BonusNum = 0;
  std::vector<Bonus> m_BonusList;

  explicit Msg30248(DataStream& body);
};

}  // namespace kesra

#pragma once

#include <string>
#include <vector>

#include "data/model/BaseVO.h"
#include "data/model/social/BaseCharacter.h"
#include "mdata/MessageVO.h"
#include "mdata/Wire.h"

namespace kesra::rob {

/// The capture game's requests; each reply is the request's id + 10000.
namespace Request {
inline constexpr int kRobList = 10244, kRecord = 10245, kIdentity = 10246, kAction = 10247, kArrestRefresh = 10248,
                     kGuildList = 10254;
}
namespace Reply {
inline constexpr int kRobList = 20244, kRecord = 20245, kIdentity = 20246, kAction = 20247, kArrestRefresh = 20248,
                     kGuildList = 20254, kSeizable = 20292;
/// The player is free again; the player's identity changed.
inline constexpr int kFreed = 30222, kIdentityChanged = 30223;
}  // namespace Reply

/// The lists of 10244.
namespace ListType {
inline constexpr int kCapture = 1, kCallsForHelp = 2, kOwnCaptives = 3, kMaster = 4, kRescuable = 5;
}

/// The actions of 10247.
namespace Action {
inline constexpr int kCapture = 1, kSeize = 2, kRescue = 3, kInteract = 4, kRelease = 5, kResist = 6, kRansom = 7,
                     kHelp = 8, kCollect = 9, kExtract = 10, kPress = 11, kBuyAttempt = 12;
}

inline constexpr int kSuccess = 1;

/// A name of 32 units, padded with zero units.
inline constexpr auto fixedText = wire::text<32>;

/// One player of a capture list.
struct MSG_ROB_LIST : rt::Object {
  rt::Ref<BaseCharacter> baseCharacter;
  int guildLv = 0;
  std::string guildName;
  int identity = 0;  ///< 1 captive, 2 free, 3 master.
  int masterId = 0;
  std::string masterName;
  int masterlv = 0;
  double interactionTime = 0;  ///< When the interaction protection ends, on the server's clock.
  double slaveTime = 0;        ///< When the captivity ends.
  int extractionExp = 0, pressExp = 0;
  /// Set by the mediator on the calls for help that it shows; not on the wire.
  int flag = 0;

  static rt::Ref<MSG_ROB_LIST> readData(DataStream& stream);

  void fields(auto& io) {
    io(baseCharacter, guildLv, fixedText(guildName), identity, masterId, fixedText(masterName), masterlv,
       wire::i64(interactionTime), wire::i64(slaveTime), extractionExp, pressExp);
  }
};

/// A guild member whom a captive can call for help.
struct MSG_ROB_GUILD_LIST : rt::Object {
  rt::Ref<BaseCharacter> baseCharactor;
  int guildId = 0, roleTranslation = 0, contribution = 0;
  double lastUpdate = 0;
  int flag = 0;
  // Copied from the summary.
  int roleId = 0, force = 0, roleLv = 0, viplv = 0, monsterId = 0;
  std::string roleName;

  static rt::Ref<MSG_ROB_GUILD_LIST> readData(DataStream& stream);

  void fields(auto& io) {
    io(baseCharactor, guildId, roleTranslation, contribution, wire::i64(lastUpdate), flag);
    if constexpr (std::remove_reference_t<decltype(io)>::reading) copySummary();
  }

 private:
  void copySummary();
};

/// One event of the player's capture records.
struct MSG_RECORD_LIST : rt::Object {
  int typeId = 0;  ///< The action, as in 10247.
  int result = 0;  ///< 1 succeeded.
  int roleAId = 0;
  std::string roleAName;
  int roleAQuality = 0;
  int roleBId = 0;
  std::string roleBName;
  int roleBQuality = 0;
  int roleCId = 0;
  std::string roleCName;
  int roleCQuality = 0;
  /// What the record's text shows, such as the experience gained.
  std::string action;

  static rt::Ref<MSG_RECORD_LIST> readData(DataStream& stream);

  void fields(auto& io) {
    io(typeId, result, roleAId, fixedText(roleAName), roleAQuality, roleBId, fixedText(roleBName), roleBQuality,
       roleCId, fixedText(roleCName), roleCQuality, fixedText(action));
  }
};

/// 20244.
struct GetDataListVO : BaseVO {
  int typeId = 0, length = 0;
  std::vector<rt::Ref<MSG_ROB_LIST>> robArr;
  void fields(auto& io) { io(playerSerialNum, playerID, typeId, wire::list(robArr)); }
};

/// 20245.
struct GetRecordVO : BaseVO {
  int length = 0;
  std::vector<rt::Ref<MSG_RECORD_LIST>> recordArr;
  void fields(auto& io) { io(playerSerialNum, playerID, wire::list(recordArr)); }
};

/// 20247: the amounts, level and experience after the action.
struct GetActionVO : BaseVO {
  int typeId = 0, resultId = 0;
  double telm = 0, gold = 0;
  int currentLv = 0;
  double currentExp = 0, giftCoupons = 0;
  void fields(auto& io) {
    io(playerSerialNum, playerID, typeId, resultId);
    // A refused fight start may end after its result; the fight module reads no more of it either.
    if (io.more()) io(wire::i64(telm), wire::i64(gold), currentLv, wire::i64(currentExp), wire::i64(giftCoupons));
  }
};

/// 20248: the amounts after the purchase, whole, and the new capture list.
struct GetArrestVO : BaseVO {
  int resultId = 0;
  double telm = 0, gold = 0;
  int length = 0;
  std::vector<rt::Ref<MSG_ROB_LIST>> arrestArr;
  double giftCoupons = 0;
  void fields(auto& io) {
    io(playerSerialNum, playerID, resultId, wire::i64(telm), wire::i64(gold), wire::list(arrestArr),
       wire::i64(giftCoupons));
  }
};

/// 20254.
struct GetGuildListVO : BaseVO {
  std::vector<rt::Ref<MSG_ROB_GUILD_LIST>> unionMember;
  void fields(auto& io) { io(playerSerialNum, playerID, wire::list(unionMember)); }
};

/// Builds the capture game's requests and reads its replies.
class RobServe : public rt::Object {
 public:
  static rt::Ref<MessageVO> sendRobList(int roleID, int listType);
  static rt::Ref<MessageVO> sendRecord(int roleID);
  static rt::Ref<MessageVO> sendIdentity(int roleID);
  static rt::Ref<MessageVO> sendGetActionState(int roleID, int actionType, int otherID);
  static rt::Ref<MessageVO> sendArrestRefresh(int roleID);
  static rt::Ref<MessageVO> sendGuildList(int roleID);

  /// Each from the body's start; empty for a message without a body.
  static rt::Ref<GetDataListVO> readRobList(const rt::Ref<MessageVO>& received);
  static rt::Ref<GetRecordVO> readRecord(const rt::Ref<MessageVO>& received);
  static rt::Ref<GetActionVO> readAction(const rt::Ref<MessageVO>& received);
  static rt::Ref<GetArrestVO> readArrestRefresh(const rt::Ref<MessageVO>& received);
  static rt::Ref<GetGuildListVO> readGuildList(const rt::Ref<MessageVO>& received);
};

}  // namespace kesra::rob

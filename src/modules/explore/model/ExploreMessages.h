#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/model/BaseVO.h"
#include "data/model/reward/BonusResult.h"
#include "mdata/WireMessage.h"

/// The treasure hunt's requests and replies. Every request begins with two zero words; every reply with serial and
/// character, which are read and not used.
namespace kesra::explore {

/// One hunt team, as the team list and the hunt state hold it.
struct ExploreTeamInfo : BaseVO {
  /// The values of a slot besides a partner's record id.
  static constexpr int kOpenSlot = 0, kLockedSlot = -1;

  std::int32_t characterID = 0;
  std::int32_t teamID = 0;  ///< From 1.
  std::int32_t slotCount = 0;
  std::vector<std::int32_t> slotList;  ///< Slot 1, the leader's, first.
  std::int32_t exploreMapID = 0;       ///< The place where it hunts; 0 or -1 at home.
  double startTime = 0;                ///< Of the hunt, in server milliseconds.
  std::int32_t buffCount = 0;
  std::vector<std::int32_t> buffList;

  void fields(auto& io) {
    io(characterID, teamID, slotCount, wire::repeat(slotList, slotCount), exploreMapID, wire::i64(startTime), buffCount,
       wire::repeat(buffList, buffCount));
  }
  bool isOut() const { return exploreMapID > 0; }
};

using TeamList = std::vector<rt::Ref<ExploreTeamInfo>>;

struct MSG_C2F2DB_HUNT_TEAMS_INFO_10312 : wire::MessageRecord<MSG_C2F2DB_HUNT_TEAMS_INFO_10312, 10312> {
  void fields(auto& io) { io(0, 0); }
};

struct MSG_C2F2DB_HUNT_SLOT_BUY_10313 : wire::MessageRecord<MSG_C2F2DB_HUNT_SLOT_BUY_10313, 10313> {
  std::int32_t teamID = 0, slotID = 0;
  void fields(auto& io) { io(0, 0, teamID, slotID); }
};

/// The whole line-up of a team, slot by slot as the client holds it.
struct MSG_C2F2DB_HUNT_TEAM_BUILD_10314 : wire::MessageRecord<MSG_C2F2DB_HUNT_TEAM_BUILD_10314, 10314> {
  std::int32_t teamID = 0, listLen = 0;
  std::vector<std::int32_t> list;
  void fields(auto& io) { io(0, 0, teamID, listLen, wire::repeat(list, listLen)); }
};

struct MSG_C2F2DB_HUNT_START_10315 : wire::MessageRecord<MSG_C2F2DB_HUNT_START_10315, 10315> {
  std::int32_t teamID = 0, exploreMapID = 0;
  void fields(auto& io) { io(0, 0, teamID, exploreMapID); }
};

struct MSG_C2F2DB_HUNT_REWARD_10316 : wire::MessageRecord<MSG_C2F2DB_HUNT_REWARD_10316, 10316> {
  std::int32_t teamID = 0;
  void fields(auto& io) { io(0, 0, teamID); }
};

struct MSG_C2F2DB_HUNT_TIME_BUY_10317 : wire::MessageRecord<MSG_C2F2DB_HUNT_TIME_BUY_10317, 10317> {
  void fields(auto& io) { io(0, 0); }
};

/// The team list, sorted by team. Its result is never tested.
struct MSG_DB2F2C_HUNT_TEAMS_INFO_RESULT_20312 : wire::MessageRecord<MSG_DB2F2C_HUNT_TEAMS_INFO_RESULT_20312, 20312> {
  std::int32_t connectSerial = 0, characterID = 0, result = 0, listLen = 0;
  TeamList teamList;
  void fields(auto& io) {
    io(connectSerial, characterID, result, listLen, wire::repeat(teamList, listLen));
    if (io.reading) sortTeams();
  }
  void sortTeams();
};

struct MSG_DB2F2C_HUNT_SLOT_BUY_RESULT_20313 : wire::MessageRecord<MSG_DB2F2C_HUNT_SLOT_BUY_RESULT_20313, 20313> {
  std::int32_t connectSerial = 0, characterID = 0, teamID = 0, slotID = 0, result = 0;
  double silver = 0, gold = 0, giftGold = 0;
  void fields(auto& io) {
    io(connectSerial, characterID, teamID, slotID, result, wire::i64(silver), wire::i64(gold), wire::i64(giftGold));
  }
};

struct MSG_DB2F2C_HUNT_TEAM_BUILD_RESULT_20314 : wire::MessageRecord<MSG_DB2F2C_HUNT_TEAM_BUILD_RESULT_20314, 20314> {
  std::int32_t connectSerial = 0, characterID = 0, teamID = 0, result = 0, slotCount = 0, removeCount = 0;
  std::vector<std::int32_t> slotList, removeList;
  void fields(auto& io) {
    io(connectSerial, characterID, teamID, result, slotCount, wire::repeat(slotList, slotCount), removeCount,
       wire::repeat(removeList, removeCount));
  }
};

struct MSG_DB2F2C_HUNT_START_RESULT_20315 : wire::MessageRecord<MSG_DB2F2C_HUNT_START_RESULT_20315, 20315> {
  std::int32_t connectSerial = 0, characterID = 0, teamID = 0, exploreMapID = 0, result = 0, exploreTimes = 0;
  double startTime = 0;
  std::int32_t buffCount = 0;
  std::vector<std::int32_t> buffList;
  void fields(auto& io) {
    io(connectSerial, characterID, teamID, exploreMapID, result, exploreTimes, wire::i64(startTime), buffCount,
       wire::repeat(buffList, buffCount));
  }
};

/// The rewards are read whole and applied afterwards, so that a reply cut short credits none of them.
struct MSG_DB2F2C_HUNT_REWARD_RESULT_20316 : wire::MessageRecord<MSG_DB2F2C_HUNT_REWARD_RESULT_20316, 20316> {
  std::int32_t connectSerial = 0, characterID = 0, teamID = 0, result = 0, exploreMapID = 0;
  double statTime = 0;
  std::int32_t bonusCount = 0;
  BonusList bonusList;
  void fields(auto& io) {
    io(connectSerial, characterID, teamID, result, exploreMapID, wire::i64(statTime), bonusCount,
       wire::repeat(bonusList, bonusCount));
  }
  /// Applies each reward and shows its text.
  void applyRewards() const;
};

struct MSG_DB2F2C_HUNT_TIMES_BUY_RESULT_20317 : wire::MessageRecord<MSG_DB2F2C_HUNT_TIMES_BUY_RESULT_20317, 20317> {
  std::int32_t connectSerial = 0, characterID = 0, result = 0, exploreTimes = 0;
  double silver = 0, gold = 0, giftGold = 0;
  void fields(auto& io) {
    io(connectSerial, characterID, result, exploreTimes, wire::i64(silver), wire::i64(gold), wire::i64(giftGold));
  }
};

/// The floating text of a result of 20313, 20315, 20316 or 20317; empty where there is none.
std::string_view resultText(int replyId, int result);

}  // namespace kesra::explore

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/social/BaseCharacter.h"
#include "mdata/WireMessage.h"

/// The guild battle's two requests and two replies. Both requests carry the connect serial 0 and the character; every
/// reply begins with serial and character.
namespace kesra::unionbattle {

inline constexpr std::string_view MSG_C2F2DB_REQUEST_UNION_BATTLE_RESULT = "MSG_C2F2DB_REQUEST_UNION_BATTLE_RESULT";
inline constexpr std::string_view MSG_C2F2DB_REQUEST_UNION_BATTLE_CHAR_INFO =
    "MSG_C2F2DB_REQUEST_UNION_BATTLE_CHAR_INFO";
inline constexpr std::string_view MSG_DB2F2C_REQUEST_UNION_BATTLE_RESULT = "MSG_DB2F2C_REQUEST_UNION_BATTLE_RESULT";
inline constexpr std::string_view MSG_DB2F2C_REQUEST_UNION_BATTLE_CHAR_INFO_RESULT =
    "MSG_DB2F2C_REQUEST_UNION_BATTLE_CHAR_INFO_RESULT";

/// A request of the battle: its body is the connect serial 0 and the character, written anew at each call.
template <class Self, int Id>
struct UnionBattleRequest : wire::MessageRecord<Self, Id> {
  explicit UnionBattleRequest(std::int32_t character = 0) : charID(character) {}
  std::int32_t charID = 0;
  void fields(auto& io) { io(0, charID); }
  /// The line that the send writes to the log.
  std::string toString() const {
    return "===>> send " + std::string(Self::kName) + ":messageID=" + std::to_string(Id) +
           "charID=" + std::to_string(charID);
  }
};

/// Asks for the state of the battle and the duels of the current turn.
struct RequestUnionBattleResultMessageVo : UnionBattleRequest<RequestUnionBattleResultMessageVo, 10227> {
  using UnionBattleRequest::UnionBattleRequest;
  static constexpr std::string_view kName = MSG_C2F2DB_REQUEST_UNION_BATTLE_RESULT;
};

/// Asks for the player's own duels, one a turn.
struct RequestUnionBattleCharInfoMessageVo : UnionBattleRequest<RequestUnionBattleCharInfoMessageVo, 10226> {
  using UnionBattleRequest::UnionBattleRequest;
  static constexpr std::string_view kName = MSG_C2F2DB_REQUEST_UNION_BATTLE_CHAR_INFO;
};

/// A fighter of the player's guild who is still in the battle.
struct MsgUnionFightPowerInfo {
  MsgUnionFightPowerInfo() = default;
  explicit MsgUnionFightPowerInfo(DataStream& stream) { readFromSteam(stream); }
  void readFromSteam(DataStream& stream);

  std::int32_t charID = -1;
  std::string charName;
  std::int32_t quality = 0;
  std::int32_t camp = 0;  ///< 1 翠湾, 2 绛湾, 3 玄湾.
  std::int32_t maxHP = 0, currHP = 0, winCount = 0;
};

/// One ship duel of the turn: the own side against the opposing guild's fighter.
struct MsgUnionSingleFightResult {
  MsgUnionSingleFightResult() = default;
  explicit MsgUnionSingleFightResult(DataStream& stream) { readFromSteam(stream); }
  void readFromSteam(DataStream& stream);
  /// Only a duel with two ships is sailed.
  bool hasBothShips() const { return shipID > 0 && enemyShipID > 0; }

  std::string unionName;
  std::int32_t playerID = -1, shipID = 0;
  std::string partnerName;
  std::int32_t level = 0, quality = 0, camp = 0, maxHP = 0, HPBeforeFight = 0, HPAfterFight = 0;
  std::string enemyUnionName;
  std::int32_t enemyPlayerID = -1, enemyShipID = 0;
  std::string enemyPartnerName;
  std::int32_t enemyLevel = 0, enemyQuality = 0, enemyCamp = 0, enemyMaxHP = 0, enemyHPBeforeFight = 0,
               enemyHPAfterFight = 0;

  void fields(auto& io) {
    io(wire::sizedText(unionName), playerID, shipID, wire::sizedText(partnerName), level, quality, camp, maxHP,
       HPBeforeFight, HPAfterFight);
    io(wire::sizedText(enemyUnionName), enemyPlayerID, enemyShipID, wire::sizedText(enemyPartnerName), enemyLevel,
       enemyQuality, enemyCamp, enemyMaxHP, enemyHPBeforeFight, enemyHPAfterFight);
  }
};

/// One turn of the player's own history: the opponent, what was left of the player's HP, and the fight to replay.
struct MsgUnionFightPlayerInfo {
  MsgUnionFightPlayerInfo() = default;
  explicit MsgUnionFightPlayerInfo(DataStream& stream) { readFromSteam(stream); }
  void readFromSteam(DataStream& stream);
  /// A non-zero HP left is the player's win.
  bool won() const { return currHP != 0; }

  std::int32_t turn = 0, unionID = -1;
  std::string unionName;
  std::int32_t charID = -1;
  std::string charName;
  std::int32_t quality = 0, camp = 0, maxHP = 0, currHP = 0;
  /// All 64 bits: the replay asks for exactly this fight.
  std::int64_t fighterID = 0;

  void fields(auto& io) {
    io(turn, unionID, wire::text<32>(unionName), charID, wire::text<32>(charName), quality, camp, maxHP, currHP,
       fighterID);
  }
};

/// A report line's duel, the data of its look button.
struct UnionBattleLookVO : BasicVO {
  explicit UnionBattleLookVO(MsgUnionFightPlayerInfo duel = {}) : info(std::move(duel)) {}
  MsgUnionFightPlayerInfo info;
};

/// The turn record: the state of the whole battle, the guild's fighters and the duels of the current turn.
struct UnionBattleResultMessegeVo : MessageVO {
  static constexpr int kId = 20227;
  UnionBattleResultMessegeVo() : MessageVO(kId) {}
  static constexpr int Result_OK = 1, Result_NoChar = 2, Result_NoFight = 3;
  static constexpr int ActivityState_Enroll = 1, ActivityState_CannotEnroll = 2, ActivityState_Fighting = 3,
                       ActivityState_Over = 4;
  static constexpr std::string_view kName = MSG_DB2F2C_REQUEST_UNION_BATTLE_RESULT;

  std::int32_t connectSerial = 0, charID = 0;
  std::int32_t result = -1, activityState = -1, currTurn = 0;
  std::int32_t restTime = 20000;  ///< Milliseconds to the next turn; 64 bits on the wire.
  std::int32_t fightPowerCount = 0;
  std::vector<MsgUnionFightPowerInfo> fightPowerList;
  std::int32_t fightCount = 0;
  std::vector<MsgUnionSingleFightResult> fightList;
  /// The player's character is among the fighters.
  bool bSelfAlive = false;
  /// Set once the playback of this turn has ended.
  bool m_bPlayEnd = false;

  /// Reads the whole body from its start and leaves it at its start; a cut body throws before anything is kept.
  void parse(DataStream& body) override;
  /// Takes a knocked-out fighter off the list, keeping the count equal to its length.
  void removeFighter(std::size_t index);
};

/// The report record: the player's duels by turn.
struct UnionBattleCharInfoResultMessageVo : MessageVO {
  static constexpr int kId = 20226;
  UnionBattleCharInfoResultMessageVo() : MessageVO(kId) {}
  static constexpr std::string_view kName = MSG_DB2F2C_REQUEST_UNION_BATTLE_CHAR_INFO_RESULT;

  std::int32_t connectSerial = 0, charID = 0, currHP = 0, enemyListLength = 0;
  /// By turn, from 1; a later entry of a turn replaces the earlier. Turns without an opponent are absent.
  std::map<std::int32_t, MsgUnionFightPlayerInfo> enemyList;

  /// The highest turn that has an entry, 0 for none.
  std::int32_t maxTurn() const { return enemyList.empty() ? 0 : enemyList.rbegin()->first; }
  /// The entry of that turn, or none.
  const MsgUnionFightPlayerInfo* entryOf(std::int32_t turn) const;

  void parse(DataStream& body) override;
};

/// The two replies arrive parsed, under this notification.
void registerReplies(std::string_view notification);

}  // namespace kesra::unionbattle

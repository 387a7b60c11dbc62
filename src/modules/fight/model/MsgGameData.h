#pragma once

#include <cstdint>
#include <map>

#include "modules/fight/model/MsgBattleStartTeam.h"
#include "modules/fight/model/TurnEvents.h"

namespace kesra {
class BonusResult;
class DataStream;
}  // namespace kesra

namespace kesra::fight {

/// The values of `m_GameMode` that the client tells apart.
inline constexpr int kStageMode = 1, kIslandWarMode = 6, kGuildBossMode = 8;
/// `m_bFight`: a fight that is only shown, and one whose totals count for the character.
inline constexpr int kShownFight = 1, kCountedFight = 3;
/// `m_GameResult`.
inline constexpr int kWon = 1, kLost = 2;
/// `m_StageOrFB`.
inline constexpr int kStoryStage = 1, kInstanceStage = 2;

/// The record of one fight, which the server computes whole. It is the body of every return notification:
/// `note.body.as<fight::MsgGameData>()`. Without `hasFight()` it holds its first four words and no teams.
class MsgGameData : public rt::Object {
 public:
  MsgGameData() = default;
  /// Reads the body of the record push.
  explicit MsgGameData(DataStream& stream) { readFromStream(stream); }

  /// Reads and checks the whole record and applies nothing. False when it holds no fight; throws rt::Error for a body
  /// that is cut short or makes no sense.
  bool readFromStream(DataStream& stream);
  /// Puts the goods into the bag and, when the fight counts, the totals into the character record.
  void applyResults() const;

  bool hasFight() const { return m_bFight == kShownFight || m_bFight == kCountedFight; }
  bool countsForCharacter() const { return m_bFight == kCountedFight && m_GameMode != kIslandWarMode; }
  bool clearsStage() const { return m_bStageEnd == 1; }
  /// The character's silver after the fight and the clearance.
  double finalSilver() const { return clearsStage() ? m_StageCurrTotalGold : m_CurrTotalGold; }
  /// The practice points won.
  std::uint32_t practicePoints() const;
  /// The opponent's VIP level; -1 when the other team is nobody's.
  int getOtherVIP() const;
  double getTeamAllFinalHP(const rt::Ref<MsgBattleStartTeam>& team) const;
  int getTotalExp() const;
  int getExploit() const;
  int getTotalSilver() const;
  bool isRight(int fighterID) const;
  std::optional<MsgBattleStartPlayer> findFighter(int fighterID) const;
  /// The fighter at the front of this fighter's side, or 0.
  int getPosition1FighterID(int fighterID) const;
  void assignReinforceFighterIDs();

  int m_ConnectSerial = 0, m_CharID = 0;
  int m_GameMode = 0;
  int m_bFight = 0;
  std::int64_t m_FightID = 0;  ///< The server's id of the stored fight, for replays.
  int m_StageID = 0, m_StageOrFB = 0, m_StageMonsterID = 0;
  int m_GameResult = 0;  ///< Seen from the player's side.

  rt::Ref<MsgBattleStartTeam> m_AttackerStartData, m_DefenderStartData;
  /// The same two as they are shown: the attacker on the left, but for some island-war fights.
  rt::Ref<MsgBattleStartTeam> m_LeftStartData, m_RightStartData;
  /// One of them again; empty when the result names no winner.
  rt::Ref<MsgBattleStartTeam> winningTeam;
  int m_TotalFighterNum = 0;
  std::map<int, int> m_FighterFinalHPList;  ///< By fighter id.

  int m_CurrVitality = 0;
  double m_RewardGold = 0, m_CurrTotalGold = 0;  ///< Silver.
  double m_RewardExp = 0, m_CurrTotalExp = 0;
  int m_CurrPlayerLevel = 0;
  std::vector<rt::Ref<BonusResult>> m_BonusList;

  // The clearance of a stage; sent only in kStageMode.
  int m_bStageEnd = 0;
  double m_StageRewardGold = 0, m_StageCurrTotalGold = 0;
  double m_StageRewardExp = 0, m_StageCurrTotalExp = 0;
  int m_StageCurrPlayerLevel = 0;
  std::vector<rt::Ref<BonusResult>> m_StageBonusList;

  std::vector<MsgBattleBout> m_RoundList;

  /// The address of the fight's music, once it plays.
  std::string m_CurrPlayingBGM;
};

}  // namespace kesra::fight

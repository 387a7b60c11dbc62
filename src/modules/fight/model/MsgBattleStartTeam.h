#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra::fight {

/// Partner templates up to this id are players' main characters.
inline constexpr int kLastMainCharacter = 1006;
/// Formation positions: 1 the front, 2 to 4 the centre, 5 to 7 the back, and the reinforcement's.
inline constexpr int kFrontPosition = 1, kReinforcePosition = 8;

/// A fighter as it stood at the start.
struct MsgBattleStartPlayer {
  int m_ID = 0;
  int m_monsterID = 0;
  int m_PartnerID = 0;
  int m_ImageID = 0;  ///< 0 for the template's default skin.
  int m_Quality = 0;
  int m_Position = 0;
  int m_FightID = 0;  ///< Above 0 and unique over both teams; turns and steps name the fighter by it.
  int m_HPMax = 0;
  int m_HP = 0;  ///< At 0 or less the fighter does not take the field.
  int m_Anger = 0;
  int m_SkillID = 0;
  int m_Level = 0;

  bool isMainCharacter() const { return m_PartnerID <= kLastMainCharacter; }
};

/// One of the two teams as it stood at the start.
struct MsgBattleStartTeam : rt::Object {
  int m_CharID = 0;  ///< 0 or less for monsters.
  std::string m_CharName;
  int m_Power = 0;
  int m_VIP = 0;
  int isShip = 0, shipId = 0, shipLevel = 0;
  int m_HasReinforce = 0;
  int m_ReinforcePartnerID = 0, m_ReinforceImageID = 0;
  std::vector<MsgBattleStartPlayer> m_FighterList;

  /// The one fighter who is shown before the line-up; 0 in a team without fighters.
  int m_MasterID = 0;
  /// Given when the fight is readied, also to a team without a reinforcement.
  int m_ReinforceFighterID = 0;

  bool hasReinforcement() const { return m_HasReinforce == 1; }
  /// The main character's quality colour in hexadecimal, without "#"; white when the team has none.
  std::string getCharQualityColor() const;
  double getFightersAllHP() const;
  std::optional<MsgBattleStartPlayer> findFighter(int fighterID) const;
  std::optional<MsgBattleStartPlayer> getFigherByParnterID(int partnerID) const;
  std::optional<MsgBattleStartPlayer> getRoleFighter() const;
  /// Sets `m_MasterID`: the player's own main character, else anybody's, else a fighter picked at random.
  void chooseMaster(std::optional<int> ownPartnerID);
};

}  // namespace kesra::fight

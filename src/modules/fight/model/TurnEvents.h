#pragma once

#include <variant>
#include <vector>

/// The turns of a fight, as the server tells them. `m_SkillType` is a turn's type on the wire, `m_TurnNum` its number
/// within the round, and `m_LeftAnger` the acting fighter's anger afterwards.
namespace kesra::fight {

/// How a hit landed. The server sends the first three.
enum class AttackState { Dodged = 0, Hit = 1, Critical = 2, Guarded = 3, Countered = 4 };

/// The attack type of a skill whose user walks up to the target, and of one who does not.
inline constexpr int kCloseAttack = 1, kRangedAttack = 2;
/// The buffer of a guard skill, and the one that moves its fighter to the position in its first parameter.
inline constexpr int kGuardBuffer = 21, kChangePositionBuffer = 23;

struct MsgBaseAttackEvent {
  int m_AttackerFighterID = 0, m_DefenderFighterID = 0;
  AttackState m_AttackState = AttackState::Hit;
  int m_CauseDamage = 0;
  int m_AdditionalDamage = 0;  ///< Shown after the skill's animation.
};

struct MsgBaseHealthEvent {
  int m_UserFighterID = 0, m_RecoverFighterID = 0, m_AddHP = 0;
};

struct MsgBaseAddBufferSkillEvent {
  int m_DefenderFighterID = 0;
  AttackState m_AttackState = AttackState::Hit;
  int m_BufferType = 0;
  int m_RoundNum = 0, m_TurnNum = 0;  ///< It outlasts that many round ends, then ends with that turn.
  std::vector<int> m_Parameter;

  bool takesHold() const { return m_AttackState == AttackState::Hit; }
};

struct DamageEntry {
  int fighterID = 0, damageHP = 0;
};

struct MsgAttackSkillEvent {
  static constexpr int m_SkillType = 1;
  int m_TurnNum = 0, m_SkillID = 0, m_AttackType = 0, m_qualityAttackType = 0, m_LeftAnger = 0;
  std::vector<MsgBaseAttackEvent> m_AttackBehaveList;
  std::vector<MsgBaseAddBufferSkillEvent> m_BufferList;
  bool m_bReiforceUse = false;  ///< Not on the wire: a reinforcement's skill shows no plates.
};

/// A counter-attack by a target of the attack before it.
struct MsgPassivityAttackSkillEvent {
  static constexpr int m_SkillType = 2;
  int m_SkillID = 0, m_AttackerFighterID = 0, m_DefenderFighterID = 0, m_Damage = 0;
};

/// The user parries and strikes back.
struct MsgBlockSkillEvent {
  static constexpr int m_SkillType = 3;
  int m_SkillID = 0, m_UserFighterID = 0, m_TargetFighterID = 0, m_Damage = 0;
};

struct MsgGuardSkillEvent {
  static constexpr int m_SkillType = 4;
  int m_TurnNum = 0, m_UserFighterID = 0, m_SkillID = 0, m_LiveRoundNum = 0;
  std::vector<int> m_TargetList;
  bool m_bReiforceUse = false;
};

struct MsgHealthSkillEvent {
  static constexpr int m_SkillType = 6;
  int m_TurnNum = 0, m_SkillID = 0, m_LeftAnger = 0;
  std::vector<MsgBaseHealthEvent> m_RecoverList;
  std::vector<MsgBaseAddBufferSkillEvent> m_BufferList;
  bool m_bReiforceUse = false;
};

/// A guarding fighter takes part of the attack before it.
struct MsgGuardBufferEvent {
  static constexpr int m_SkillType = 8;
  int m_SkillID = 0, m_FighterID = 0, m_SubHP = 0;
};

/// The next turn is played by the reinforcement of this fighter's side.
struct MsgReiforcementSkillEvent {
  static constexpr int m_SkillType = 9;
  int m_BeforeFightID = 0;
};

/// Area damage without a user.
struct MsgBlewSkillEvent {
  static constexpr int m_SkillType = 10;
  int m_SkillID = 0;
  std::vector<DamageEntry> m_DamageList;
};

struct MsgAddBufferSkillEvent {
  static constexpr int m_SkillType = 11;
  int m_TurnNum = 0, m_SkillID = 0, m_FighterID = 0, m_LeftAnger = 0;
  std::vector<MsgBaseAddBufferSkillEvent> m_BufferList;
};

/// A buffer heals or hurts. With `m_bAttachBuffer` 1 it rides on the skill before it, as the next one does.
struct MsgHealthBufferEvent {
  static constexpr int m_SkillType = 12;
  int m_bAttachBuffer = 0, m_BufferID = 0, m_FighterID = 0, m_AddHP = 0;
};

struct MsgAddSkillPointBufferEvent {
  static constexpr int m_SkillType = 13;
  int m_bAttachBuffer = 0, m_BufferID = 0, m_FighterID = 0, m_AddAnger = 0;
};

using Turn = std::variant<MsgAttackSkillEvent, MsgPassivityAttackSkillEvent, MsgBlockSkillEvent, MsgGuardSkillEvent,
                          MsgHealthSkillEvent, MsgGuardBufferEvent, MsgReiforcementSkillEvent, MsgBlewSkillEvent,
                          MsgAddBufferSkillEvent, MsgHealthBufferEvent, MsgAddSkillPointBufferEvent>;

/// One round.
struct MsgBattleBout {
  int m_Round = 0;
  std::vector<Turn> m_TurnList;
};

}  // namespace kesra::fight

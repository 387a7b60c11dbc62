#pragma once

#include "modules/fight/model/FightState.h"
#include "modules/fight/model/SkillRow.h"

namespace kesra::fight {

/// Writes one turn and those that are attached to it. Each turn first gets the steps that show it, then moves the state
/// on. An attached turn has no steps of its own, but for a block: it adds to the skill step of the leading turn.
class TurnWriter {
 public:
  TurnWriter(FightState& state, StepList& steps) : state_(state), steps_(steps) {}

  void write(const Turn& turn);
  /// Whether that turn belongs to the first one written.
  bool attaches(const Turn& next) const;

  /// Whether the first turn is an attack, a heal or an add-buffer skill.
  bool leadsGroup() const { return role_ != Role::Alone; }
  /// Who acted in the first turn, or 0.
  int actingFighter() const { return actingFighter_; }
  /// Its number within the round, if it is a skill that has one.
  std::optional<int> turnNumber() const { return turnNumber_; }

 private:
  enum class Role { Alone, LeadsAttack, LeadsSupport };

  void addToFlowList(const MsgAttackSkillEvent& turn);
  void addToFlowList(const MsgHealthSkillEvent& turn);
  void addToFlowList(const MsgAddBufferSkillEvent& turn);
  void addToFlowList(const MsgGuardSkillEvent& turn);
  void addToFlowList(const MsgBlockSkillEvent& turn);
  void addToFlowList(const MsgPassivityAttackSkillEvent& turn);
  void addToFlowList(const MsgGuardBufferEvent& turn);
  void addToFlowList(const MsgBlewSkillEvent& turn);
  void addToFlowList(const MsgHealthBufferEvent& turn);
  void addToFlowList(const MsgAddSkillPointBufferEvent& turn);
  void addToFlowList(const MsgReiforcementSkillEvent&) {}

  void begin(Role role, int actingFighter, int turnNumber);
  /// Names the acting fighter, unless the turn is attached to another.
  void actAlone(int fighterID);
  void showAttack(const MsgAttackSkillEvent& turn, int skillID);
  void showSupport(int skillID, bool byReinforcement, std::vector<TargetEntry> targets);
  bool showPlates(const SkillRow& skill, int skillID, bool byReinforcement);
  void showSkill(const SkillRow& skill, SkillStep step);
  void addBuffers(const std::vector<MsgBaseAddBufferSkillEvent>& buffers, int skillID);

  /// Adds an entry to the leading skill's step, if it has one.
  void addTarget(const TargetEntry& target);
  /// Changes the entries of a fighter in that step; false when there are none.
  bool changeTargets(int fighterID, auto change);

  FightState& state_;
  StepList& steps_;
  Role role_ = Role::Alone;
  int actingFighter_ = 0;
  std::optional<int> turnNumber_;
  /// Where the leading skill's step and its walk to the target stand in the list.
  std::optional<std::size_t> skillAt_, approachAt_;
  DigitStyle skillStyle_ = DigitStyle::Plain;
};

/// Makes a reinforcement the user of the skill in that turn; other turns stay as they are. True when the skill itself
/// walks it onto the field.
bool setNextTrunUserBehave(Turn& next, int reinforceFighterID);

}  // namespace kesra::fight

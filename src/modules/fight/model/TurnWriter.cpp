/*
 * Turns one server turn into the steps that show it, then moves the running fight state on.
 * `write` picks an overload by the turn's type; attack, heal, add-buffer and guard turns call
 * `begin` and push their plates, walk and skill step. The index of that skill step stays in
 * `skillAt_`, and attached turns reach back through it with `addTarget` and `changeTargets`. So
 * the leading turn has to be written first, and `attaches` has to be asked before a later turn
 * goes to the same writer.
 */
#include "modules/fight/model/TurnWriter.h"

namespace kesra::fight {
namespace {

/// The second plain attack has no animation of its own.
constexpr int kPlainAttack = 1002, kSecondPlainAttack = 1003;
constexpr int kDashAfterPlatesMs = 200;
constexpr int kAfterAreaDamageMs = 300;

// A hit of 100 with 20 additional costs 120 HP in the state and in the step's total, while
// `hitEntry` keeps the two parts apart.
int totalDamage(const MsgBaseAttackEvent& hit) { return hit.m_CauseDamage + hit.m_AdditionalDamage; }

TargetEntry hitEntry(const MsgBaseAttackEvent& hit, const SkillRow& skill) {
  // A dodged hit still gets its entry, but shows neither digits nor a bruise.
  const bool landed = hit.m_AttackState != AttackState::Dodged;
  return {.defID = hit.m_DefenderFighterID,
          .HP = -hit.m_CauseDamage,
          .bHP = landed,
          .HPType = hit.m_AttackState == AttackState::Critical ? DigitStyle::Critical : skill.digitStyle(),
          .bBruise = landed,
          .atkState = hit.m_AttackState,
          .bQuack = skill.shakes(),
          .quackType = skill.shakeType(),
          .additionalDamageHP = hit.m_AdditionalDamage};
}

/// The blow with which a block or a counter answers.
TargetEntry strikeBackEntry(int fighterID, int damage, const SkillRow& skill) {
  // Zero or less counts as healing: damage 40 gives HP -40 in the skill's digits, damage -40 gives
  // HP 40 in healing digits. No bruise is set here; the block turn adds it itself.
  return {.defID = fighterID,
          .HP = -damage,
          .bHP = true,
          .HPType = damage > 0 ? skill.digitStyle() : DigitStyle::Healing,
          .atkState = AttackState::Hit};
}

std::string bufferEffect(int bufferID) { return effectKey(bufferRow(bufferID)["Buff_Effect"]); }

}  // namespace

void TurnWriter::write(const Turn& turn) {
  // The overload is chosen at compile time, so a type added to `Turn` without an `addToFlowList`
  // of its own does not build.
  std::visit([this](const auto& event) { addToFlowList(event); }, turn);
}

bool TurnWriter::attaches(const Turn& next) const {
  // Events with an attach flag decide for themselves and may follow an attack, a heal or an
  // add-buffer skill. Those without one go by type: a counter, a block and a guard's share belong
  // to an attack alone, so after a heal they start a group of their own.
  const auto belongs = [this]<class Event>(const Event& event) {
    if constexpr (requires { event.m_bAttachBuffer; }) {
      return leadsGroup() && event.m_bAttachBuffer == 1;
    } else {
      return role_ == Role::LeadsAttack &&
             (std::is_same_v<Event, MsgPassivityAttackSkillEvent> || std::is_same_v<Event, MsgBlockSkillEvent> ||
              std::is_same_v<Event, MsgGuardBufferEvent>);
    }
  };
  return std::visit(belongs, next);
}

// ---- The leading skill's step

void TurnWriter::addTarget(const TargetEntry& target) {
  // Without a row for the leading skill there is no step, and the entry is dropped while the
  // caller still moves the state on.
  if (skillAt_) std::get<SkillStep>(steps_[*skillAt_]).defFighterIDs.push_back(target);
  // A guard or a counter's victim also takes part in the choice of where the attacker walks.
  if (approachAt_) std::get<MovStep>(steps_[*approachAt_]).defFighterIDs.push_back(target);
}

bool TurnWriter::changeTargets(int fighterID, auto change) {
  if (!skillAt_) return false;
  bool found = false;
  // The search goes on after a match, because a fighter hit twice by one skill has two entries and
  // both must change. The copies in the walk step stay as they were.
  for (TargetEntry& target : std::get<SkillStep>(steps_[*skillAt_]).defFighterIDs) {
    if (target.defID != fighterID) continue;
    change(target);
    found = true;
  }
  return found;
}

void TurnWriter::begin(Role role, int actingFighter, int turnNumber) {
  role_ = role;
  actingFighter_ = actingFighter;
  turnNumber_ = turnNumber;
}

void TurnWriter::actAlone(int fighterID) {
  // In a group the leader's actor stands; a buffer or guard event written first names its own
  // fighter instead.
  if (!leadsGroup()) actingFighter_ = fighterID;
}

bool TurnWriter::showPlates(const SkillRow& skill, int skillID, bool byReinforcement) {
  // The result tells `showAttack` whether plates come before the walk, which sets the speed of the
  // dash.
  if (!skill.isSpecial() || byReinforcement || !skill.plates()) return false;
  steps_.push_back(PlateStep{actingFighter_, skillID});
  return true;
}

void TurnWriter::showSkill(const SkillRow& skill, SkillStep step) {
  step.atkFighterID = actingFighter_;
  step.atkEffect = skill.selfEffect();
  step.defEffect = skill.targetEffect();
  skillStyle_ = skill.digitStyle();
  // Taken before the push, so it is the index of the new step. An index stays right while further
  // steps are appended. `skillStyle_` is kept as well, for damage from buffers that ride on this
  // skill.
  skillAt_ = steps_.size();
  steps_.push_back(std::move(step));
}

void TurnWriter::showAttack(const MsgAttackSkillEvent& turn, int skillID) {
  const SkillRow skill(skillID);
  if (!skill) return;
  // The total starts at 0 rather than empty because the loop subtracts from it: hits of 100+20 and
  // 50+0 leave -170. Support skills leave it empty.
  SkillStep step{.skillID = skillID, .causeTotalDamage = 0};
  for (const auto& hit : turn.m_AttackBehaveList) {
    step.defFighterIDs.push_back(hitEntry(hit, skill));
    *step.causeTotalDamage -= totalDamage(hit);
  }
  step.effectList = skill.cues(actingFighter_, step.defFighterIDs);

  const bool hasPlates = showPlates(skill, skillID, turn.m_bReiforceUse);
  // The walk has to stand between the plates and the skill. It copies the targets here, before
  // `step` is moved into `showSkill`.
  if (turn.m_AttackType == kCloseAttack) {
    approachAt_ = steps_.size();
    steps_.push_back(MovStep{.atkFighterID = actingFighter_,
                             .defFighterIDs = step.defFighterIDs,
                             .attackType = kCloseAttack,
                             .skillMoveSpeed = hasPlates ? kDashAfterPlatesMs : 0});
  }
  showSkill(skill, std::move(step));
}

void TurnWriter::showSupport(int skillID, bool byReinforcement, std::vector<TargetEntry> targets) {
  const SkillRow skill(skillID);
  if (!skill) return;
  showPlates(skill, skillID, byReinforcement);
  showSkill(skill, {.skillID = skillID, .defFighterIDs = std::move(targets)});
}

void TurnWriter::addBuffers(const std::vector<MsgBaseAddBufferSkillEvent>& buffers, int skillID) {
  for (const auto& buffer : buffers) {
    // A buffer whose attack state is anything but Hit leaves no trace in the state and moves
    // nobody.
    if (!buffer.takesHold()) continue;
    state_.addBuffer(buffer.m_DefenderFighterID, buffer.m_BufferType, buffer.m_RoundNum, buffer.m_TurnNum, skillID);
    if (buffer.m_BufferType == kChangePositionBuffer) {
      // The new position is the first parameter; `at` throws if the list is empty. The step comes
      // after the skill's own, so the fighter moves once the skill has played.
      steps_.push_back(ChangePosStep{buffer.m_DefenderFighterID, buffer.m_Parameter.at(0)});
    }
  }
}

// ---- Skills

void TurnWriter::addToFlowList(const MsgAttackSkillEvent& turn) {
  const auto& hits = turn.m_AttackBehaveList;
  const int skillID = turn.m_SkillID == kSecondPlainAttack ? kPlainAttack : turn.m_SkillID;
  // The actor is the attacker of the last hit. An attack without hits has nobody to name and acts
  // as fighter 0.
  begin(Role::LeadsAttack, hits.empty() ? 0 : hits.back().m_AttackerFighterID, turn.m_TurnNum);
  showAttack(turn, skillID);

  for (const auto& hit : hits) {
    const bool critical = hit.m_AttackState == AttackState::Critical;
    // HP moves first because `isAlive` is asked right after it. With two hits on one fighter, both
    // entries end up with the outcome of the second, since `changeTargets` writes to each of them.
    state_.updateFighterHP(hit.m_DefenderFighterID, -totalDamage(hit), critical);
    changeTargets(hit.m_DefenderFighterID, [&](TargetEntry& target) {
      target.bDie = !state_.isAlive(target.defID);
      target.bHeaveAttack = critical;
    });
  }
  // `m_LeftAnger` is the value after the turn, not a change, so it replaces what was stored.
  state_.updateFighterAnger(actingFighter_, turn.m_LeftAnger);
  addBuffers(turn.m_BufferList, skillID);
}

void TurnWriter::addToFlowList(const MsgHealthSkillEvent& turn) {
  const auto& heals = turn.m_RecoverList;
  begin(Role::LeadsSupport, heals.empty() ? 0 : heals.back().m_UserFighterID, turn.m_TurnNum);
  std::vector<TargetEntry> targets;
  for (const auto& heal : heals) {
    targets.push_back(
        {.defID = heal.m_RecoverFighterID, .HP = heal.m_AddHP, .bHP = true, .HPType = DigitStyle::Healing});
  }
  showSupport(turn.m_SkillID, turn.m_bReiforceUse, std::move(targets));

  for (const auto& heal : heals) state_.updateFighterHP(heal.m_RecoverFighterID, heal.m_AddHP);
  state_.updateFighterAnger(actingFighter_, turn.m_LeftAnger);
  addBuffers(turn.m_BufferList, turn.m_SkillID);
}

void TurnWriter::addToFlowList(const MsgAddBufferSkillEvent& turn) {
  begin(Role::LeadsSupport, turn.m_FighterID, turn.m_TurnNum);
  std::vector<TargetEntry> targets;
  // Each named defender becomes a target of the animation, even one on whom the buffer does not
  // take hold; `addBuffers` sorts those out later.
  for (const auto& buffer : turn.m_BufferList) targets.push_back({.defID = buffer.m_DefenderFighterID});
  showSupport(turn.m_SkillID, false, std::move(targets));

  addBuffers(turn.m_BufferList, turn.m_SkillID);
  state_.updateFighterAnger(actingFighter_, turn.m_LeftAnger);
}

void TurnWriter::addToFlowList(const MsgGuardSkillEvent& turn) {
  // The role is Alone, so nothing can attach to a guard. Without a row for the skill the actor is
  // 0, but the guard buffers below are still added.
  begin(Role::Alone, SkillRow(turn.m_SkillID) ? turn.m_UserFighterID : 0, turn.m_TurnNum);
  std::vector<TargetEntry> targets;
  for (const int fighterID : turn.m_TargetList) targets.push_back({.defID = fighterID});
  showSupport(turn.m_SkillID, turn.m_bReiforceUse, std::move(targets));

  for (const int fighterID : turn.m_TargetList) {
    state_.addBuffer(fighterID, kGuardBuffer, turn.m_LiveRoundNum, turn.m_TurnNum, turn.m_SkillID);
  }
}

void TurnWriter::addToFlowList(const MsgBlewSkillEvent& turn) {
  if (const SkillRow skill(turn.m_SkillID); skill) {
    steps_.push_back(EffectDamageStep{turn.m_DamageList, skill.digitStyle(), skill.targetEffect(), skill.shakes(),
                                      skill.shakeType()});
    // Playback does not wait for area damage, so this pause keeps the next step from starting on
    // top of it.
    steps_.push_back(WaitStep{kAfterAreaDamageMs});
  }
  for (const auto& entry : turn.m_DamageList) state_.updateFighterHP(entry.fighterID, -entry.damageHP);
}

// ---- Answers to an attack

void TurnWriter::addToFlowList(const MsgBlockSkillEvent& turn) {
  const SkillRow skill(turn.m_SkillID);
  // A block gets a skill step of its own and leaves `skillAt_` alone, so turns attached after it
  // still add to the attack's step. The position is noted because `bDie` can be filled in only
  // once the HP has moved.
  const std::size_t blockAt = steps_.size();
  if (skill) {
    TargetEntry struck = strikeBackEntry(turn.m_TargetFighterID, turn.m_Damage, skill);
    struck.bBruise = true;
    steps_.push_back(SkillStep{.atkFighterID = turn.m_UserFighterID,
                               .skillID = turn.m_SkillID,
                               .defFighterIDs = {struck},
                               .causeTotalDamage = -turn.m_Damage,
                               .bBlock = true});
  }
  state_.updateFighterHP(turn.m_TargetFighterID, -turn.m_Damage);
  if (skill) std::get<SkillStep>(steps_[blockAt]).defFighterIDs.front().bDie = !state_.isAlive(turn.m_TargetFighterID);
}

void TurnWriter::addToFlowList(const MsgPassivityAttackSkillEvent& turn) {
  // The one who counters was a target of the leading attack, so its entry is marked there. The
  // victim, usually the first attacker, then joins the same step as a further target.
  changeTargets(turn.m_AttackerFighterID, [&](TargetEntry& target) {
    target.skillID = turn.m_SkillID;
    target.atkState = AttackState::Countered;
  });
  addTarget(strikeBackEntry(turn.m_DefenderFighterID, turn.m_Damage, SkillRow(turn.m_SkillID)));
  state_.updateFighterHP(turn.m_DefenderFighterID, -turn.m_Damage);
}

void TurnWriter::addToFlowList(const MsgGuardBufferEvent& turn) {
  actAlone(turn.m_FighterID);
  // A guard who was hit as well takes the share on top: an entry of -100 with a share of 30
  // becomes -130. Otherwise the guard gets a new entry marked Guarded.
  if (!changeTargets(turn.m_FighterID, [&](TargetEntry& target) { target.HP -= turn.m_SubHP; })) {
    addTarget({.defID = turn.m_FighterID,
               .HP = -turn.m_SubHP,
               .bHP = true,
               .bBruise = true,
               .atkState = AttackState::Guarded});
  }
  state_.updateFighterHP(turn.m_FighterID, -turn.m_SubHP);
}

// ---- Buffers at work

void TurnWriter::addToFlowList(const MsgHealthBufferEvent& turn) {
  actAlone(turn.m_FighterID);
  // A change of 0 counts as a heal. A loss takes the leading skill's digits when attached and
  // plain ones when it stands alone.
  const bool heals = turn.m_AddHP >= 0;
  if (turn.m_bAttachBuffer == 1) {
    addTarget({.defID = turn.m_FighterID,
               .HP = -turn.m_AddHP,
               .bHP = true,
               .HPType = heals ? DigitStyle::Healing : skillStyle_,
               .bBuffer = true,
               .bufferEffect = bufferEffect(turn.m_BufferID)});
  } else {
    steps_.push_back(HPStep{turn.m_FighterID, turn.m_AddHP, heals ? DigitStyle::Healing : DigitStyle::Plain,
                            bufferEffect(turn.m_BufferID)});
  }
  state_.updateFighterHP(turn.m_FighterID, turn.m_AddHP);
}

void TurnWriter::addToFlowList(const MsgAddSkillPointBufferEvent& turn) {
  actAlone(turn.m_FighterID);
  if (turn.m_bAttachBuffer == 1) {
    addTarget({.defID = turn.m_FighterID,
               .bBuffer = true,
               .bufferEffect = bufferEffect(turn.m_BufferID),
               .bAnger = true,
               .anger = turn.m_AddAnger});
  } else {
    steps_.push_back(EffectStep{turn.m_FighterID, bufferEffect(turn.m_BufferID)});
  }
  // The event carries a change while the state stores a total, so they are added first: 30 with a
  // gain of 25 is written as 55.
  state_.updateFighterAnger(turn.m_FighterID, state_.getFighterAnger(turn.m_FighterID) + turn.m_AddAnger);
}

// ---- Reinforcements

namespace {

void handOver(MsgAttackSkillEvent& turn, int fighterID) {
  // `addToFlowList` reads the actor from the hits, so the reinforcement is written into each of
  // them. An attack without hits still acts as fighter 0.
  for (auto& hit : turn.m_AttackBehaveList) hit.m_AttackerFighterID = fighterID;
  turn.m_bReiforceUse = true;
}

void handOver(MsgHealthSkillEvent& turn, int fighterID) {
  for (auto& heal : turn.m_RecoverList) heal.m_UserFighterID = fighterID;
  turn.m_bReiforceUse = true;
}

void handOver(MsgGuardSkillEvent& turn, int fighterID) {
  turn.m_UserFighterID = fighterID;
  turn.m_bReiforceUse = true;
}

/// This one keeps its plates.
void handOver(MsgAddBufferSkillEvent& turn, int fighterID) { turn.m_FighterID = fighterID; }

// Catches the turn types without a user to replace. Where an overload above fits equally well, it
// wins because it is not a template.
void handOver(auto&, int) {}

}  // namespace

// Has to run before the turn is written, since the writer takes user and plates from the event.
// The type is tested before `std::get`, which throws on any other kind of turn.
bool setNextTrunUserBehave(Turn& next, int reinforceFighterID) {
  std::visit([=](auto& event) { handOver(event, reinforceFighterID); }, next);
  return std::holds_alternative<MsgAttackSkillEvent>(next) &&
         std::get<MsgAttackSkillEvent>(next).m_AttackType == kCloseAttack;
}

}  // namespace kesra::fight

/*
 * Lists the clips and partner actions that a fight needs by going through its record. Both teams
 * are entered first, which ties fighters to their partner animations. The steps are then visited
 * in order, adding effect keys to one list and actions to the animation of the fighter they name.
 * Actions of a fighter without an animation are dropped, so the teams have to come before the
 * steps.
 */
#include "modules/fight/view/FightKeys.h"

#include <algorithm>

#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/model/SkillRow.h"
#include "modules/fight/model/StepAssembly.h"

namespace kesra::fight {
namespace {

/// Visits the steps of a fight.
class KeyCollector {
 public:
  FightKeys found;

  void add(const std::string& key) { addOnce(found.keys, key); }

  void addTeam(const MsgBattleStartTeam& team) {
    for (const MsgBattleStartPlayer& fighter : team.m_FighterList) {
      // Comes first, since addAction looks up the animation entered here.
      addPartner(fighter.m_FightID, fighter.m_PartnerID);
      addAction(fighter.m_FightID, "wait");
    }
    // A reinforcement starts with no action and gains some when a step names it.
    addPartner(team.m_ReinforceFighterID, team.m_ReinforcePartnerID);
  }

  void operator()(const MovStep& step) {
    addAction(step.atkFighterID, "move");
    addAction(step.atkFighterID, "wait");
  }

  void operator()(const SkillStep& step) {
    if (step.bBlock) add("wordgedang");
    // A skill's action is its number as text, so skill 1203 needs the action "1203".
    addAction(step.atkFighterID, std::to_string(step.skillID));
    add(step.atkEffect);
    add(step.defEffect);
    for (const TargetEntry& target : step.defFighterIDs) addTarget(target);
    for (const TimedCue& cue : step.effectList) add(cue.skillEffect);
  }

  void operator()(const PlateStep& step) {
    add("effect");
    if (const auto plates = SkillRow(step.skillID).plates()) {
      for (const std::string& plate : *plates) add(plate);
    }
  }

  void operator()(const EffectStep& step) { add(step.effectID); }

  void operator()(const AddBufferStep& step) {
    add("buffer_" + std::to_string(step.bufferID) + "_icon");
    add(rt::toText(step.buffXML["Buff_ContinueEffect"]));
  }

  void operator()(const WinStep& step) {
    for (const int fighterID : step.fighterIDs) addAction(fighterID, "win");
  }

  void operator()(const EffectDamageStep& step) {
    add(step.defEffect);
    for (const DamageEntry& entry : step.defList) addAction(entry.fighterID, "bruise");
  }

  void operator()(const HPStep& step) { add(step.bufferEffect); }

  /// The other kinds need no files.
  void operator()(const auto&) {}

 private:
  static void addOnce(std::vector<std::string>& list, const std::string& name) {
    // Steps may leave an effect name empty, and such a name is skipped like a duplicate.
    if (!name.empty() && std::ranges::count(list, name) == 0) list.push_back(name);
  }

  void addTarget(const TargetEntry& target) {
    // A target that answers with a skill of its own plays that instead of the bruise.
    if (target.skillID != 0) {
      addAction(target.defID, std::to_string(target.skillID));
    } else if (target.bBruise) {
      addAction(target.defID, "bruise");
    }
    if (target.atkState == AttackState::Dodged) add("wordshanbi");
    if (target.atkState == AttackState::Guarded) add("guard");
    if (target.atkState == AttackState::Countered) {
      add("reboundeffects");
      add("turnBlade");
    }
    add(target.bufferEffect);
  }

  void addPartner(int fighterID, int partnerID) {
    if (partnerID == 0) return;
    const std::string key = animationOf_[fighterID] = "PartnerAnimation_" + std::to_string(partnerID);
    // Fighters with the same partner share one key, so an action list already there is kept.
    found.actions.try_emplace(key);
  }

  void addAction(int fighterID, const std::string& action) {
    if (const auto key = animationOf_.find(fighterID); key != animationOf_.end())
      addOnce(found.actions[key->second], action);
  }

  std::map<int, std::string> animationOf_;
};

}  // namespace

FightKeys FightKeys::of(const MsgGameData& record) {
  KeyCollector collector;
  collector.addTeam(*record.m_LeftStartData);
  collector.addTeam(*record.m_RightStartData);
  if (record.clearsStage()) {
    collector.add("boxAnim");
    collector.add("clearance");
  }
  // The visitor is passed by reference, so its findings build up over the steps.
  for (const Step& step : fightSteps(record)) std::visit(collector, step);
  // A member of a local variable is not moved implicitly, so the explicit move spares a copy.
  return std::move(collector.found);
}

}  // namespace kesra::fight

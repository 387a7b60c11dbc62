/*
 * Flattens a fight record into the list of steps that shows it. Assembly walks the rounds, cuts
 * each into groups of turns, hands the turns to a TurnWriter and puts waits and walks around them.
 * FightState and the writers work on the same step list, and the state tells who is still alive,
 * so everything has to run in fight order. The reinforcements' ids must have been assigned to the
 * record before this starts.
 */
#include "modules/fight/model/StepAssembly.h"

#include <span>

#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/model/TurnWriter.h"

namespace kesra::fight {
namespace {

constexpr int kAroundLineUpMs = 1500;
constexpr int kAfterSkipMs = 200;
constexpr int kAfterAttachedTurnsMs = 100;
constexpr int kBeforeWalkHomeMs = 150, kAfterWalkHomeMs = 200;

/// One run through a record.
class Assembly {
 public:
  explicit Assembly(const MsgGameData& record) : record_(record), state_(record, steps_) {}

  void addToFlowList() {
    // On a replay the first start values come before the fighters are on the field, so they are given twice.
    state_.reset();
    addWait(kAroundLineUpMs);
    state_.reset();
    returnPosition();
    addWait(kAroundLineUpMs);
    for (const auto& round : record_.m_RoundList) addRound(round.m_TurnList);
    addWinFlow();
  }

  /// Goes on from the state in which the fight ended.
  void replaceWithEnding() {
    steps_.clear();
    addWait(kAfterSkipMs);
    returnPosition();
    state_.setFinalHP();
    addWinFlow();
  }

  // Moves the list out, so it has to be the last call on an assembly.
  StepList takeSteps() { return std::move(steps_); }

 private:
  /// Works on its own copy of the turns, since a reinforcement rewrites the one after it.
  void addRound(std::vector<Turn> turns) {
    // Both calls take at least one turn, so the span shrinks each time and the loop ends.
    for (std::span<Turn> rest = turns; !rest.empty();) {
      const bool reinforces = std::holds_alternative<MsgReiforcementSkillEvent>(rest.front());
      rest = rest.subspan(reinforces ? addReinforcement(rest) : addGroup(rest));
    }
    state_.onRoundEnd();
  }

  /// Both return the number of turns taken from the front.
  std::size_t addReinforcement(std::span<Turn> turns) {
    // m_BeforeFightID only serves to find the side. An id in neither team counts as left.
    const bool right = record_.isRight(std::get<MsgReiforcementSkillEvent>(turns[0]).m_BeforeFightID);
    const int fighterID = (right ? record_.m_RightStartData : record_.m_LeftStartData)->m_ReinforceFighterID;
    // The following turn may be rewritten so that its skill brings the reinforcement in; otherwise
    // a walk of its own is added. That turn is not taken here, hence the 1, and the next pass of
    // addRound handles it.
    const bool skillWalks = turns.size() > 1 && setNextTrunUserBehave(turns[1], fighterID);
    if (!skillWalks) steps_.push_back(MovStep{.atkFighterID = fighterID});
    return 1;
  }

  std::size_t addGroup(std::span<const Turn> turns) {
    TurnWriter writer(state_, steps_);
    std::size_t taken = 0;
    // The first turn is always taken; later ones join for as long as the writer says that they
    // attach to what it has written.
    do {
      writer.write(turns[taken++]);
    } while (taken < turns.size() && writer.attaches(turns[taken]));

    if (taken > 1) addWait(kAfterAttachedTurnsMs);
    const int actor = writer.actingFighter();
    // The walk home is left out only when the writer leads the group and its actor is dead.
    if (!writer.leadsGroup() || state_.isAlive(actor)) {
      addWait(kBeforeWalkHomeMs);
      // Fighter ids start above 0, so a lower value means that nobody acted.
      if (actor > 0) addWalkHome(actor);
      returnPositionImmediately();
      addWait(kAfterWalkHomeMs);
    }
    if (const auto number = writer.turnNumber()) state_.onTurnEndCheckBuffer(*number);
    return taken;
  }

  /// The line-up: everybody walks at the same time.
  void returnPosition() {
    for (const int fighterID : livingFighters()) {
      steps_.push_back(MovStep{.atkFighterID = fighterID, .bReturn = true, .bGameStartMove = true});
    }
  }

  // The reinforcements are not in the fighter lists, so livingFighters misses them and they are
  // added by id, on both sides.
  void returnPositionImmediately() {
    for (const int fighterID : livingFighters()) addWalkHome(fighterID);
    addWalkHome(record_.m_LeftStartData->m_ReinforceFighterID);
    addWalkHome(record_.m_RightStartData->m_ReinforceFighterID);
  }

  // The win step closes every list, with no fighters in it when the record names no winner.
  // Otherwise it lists the whole winning team, the fallen included, with the reinforcement first.
  void addWinFlow() {
    WinStep win;
    if (const auto& team = record_.winningTeam) {
      if (team->hasReinforcement()) {
        steps_.push_back(MovStep{.atkFighterID = team->m_ReinforceFighterID, .attackType = kRangedAttack});
        win.fighterIDs.push_back(team->m_ReinforceFighterID);
      }
      for (const auto& fighter : team->m_FighterList) win.fighterIDs.push_back(fighter.m_FightID);
    }
    steps_.push_back(std::move(win));
  }

  void addWait(int ms) { steps_.push_back(WaitStep{ms}); }
  void addWalkHome(int fighterID) { steps_.push_back(MovStep{.atkFighterID = fighterID, .bReturn = true}); }

  std::vector<int> livingFighters() const {
    std::vector<int> ids;
    for (const auto& team : {record_.m_LeftStartData, record_.m_RightStartData}) {
      for (const auto& fighter : team->m_FighterList) {
        if (state_.isAlive(fighter.m_FightID)) ids.push_back(fighter.m_FightID);
      }
    }
    return ids;
  }

  const MsgGameData& record_;
  // Declared before state_, whose constructor is given this list; members are built in the order
  // of declaration.
  StepList steps_;
  FightState state_;
};

}  // namespace

StepList fightSteps(const MsgGameData& record) {
  // Without a fight the record has no teams, and the assembly would dereference empty references.
  if (!record.hasFight()) return {};
  Assembly assembly(record);
  assembly.addToFlowList();
  return assembly.takeSteps();
}

StepList endingSteps(const MsgGameData& record) {
  if (!record.hasFight()) return {};
  Assembly assembly(record);
  // The whole fight is run just to bring the state to its end; replaceWithEnding then discards
  // these steps.
  assembly.addToFlowList();
  assembly.replaceWithEnding();
  return assembly.takeSteps();
}

}  // namespace kesra::fight

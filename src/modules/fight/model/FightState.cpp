/*
 * Keeps the running HP, anger and buffers of the fighters in a record and writes every change to
 * the shared step list. reset() must come first, since changes to a fighter without an entry are
 * ignored. HP changes all end in setHP, which also reports a death, and buffers run out through
 * endBuffers at the end of a turn or round.
 */
#include "modules/fight/model/FightState.h"

#include <algorithm>

#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/model/SkillRow.h"

namespace kesra::fight {

void FightState::reset() {
  m_FighterStates.clear();
  for (const auto& team : {record_.m_LeftStartData, record_.m_RightStartData}) {
    for (const auto& fighter : team->m_FighterList) {
      // The starting values are also written as steps, so that playback begins from the same
      // numbers. The step list itself is not emptied here.
      m_FighterStates[fighter.m_FightID] = {fighter.m_HP, fighter.m_HPMax, fighter.m_Anger};
      steps_.push_back(UpdateHPStep{fighter.m_FightID, fighter.m_HP, fighter.m_HPMax});
      steps_.push_back(UpdateAngerStep{fighter.m_FightID, fighter.m_Anger});
    }
  }
}

int FightState::getFighterHP(int fighterID) const {
  if (m_FighterStates.contains(fighterID)) return m_FighterStates.at(fighterID).HP;
  const bool isReinforcement = fighterID == record_.m_LeftStartData->m_ReinforceFighterID ||
                               fighterID == record_.m_RightStartData->m_ReinforceFighterID;
  // The 1 makes isAlive true for a reinforcement, while an unknown id gets 0 and counts as dead.
  return isReinforcement ? 1 : 0;
}

int FightState::getFighterAnger(int fighterID) const {
  return m_FighterStates.contains(fighterID) ? m_FighterStates.at(fighterID).anger : 0;
}

void FightState::updateFighterHP(int fighterID, int change, bool bHeavyAttack) {
  if (!m_FighterStates.contains(fighterID)) return;
  const Fighter& fighter = m_FighterStates.at(fighterID);
  // Added in 64 bits so that the sum cannot overflow. HP 900 of 1000 plus 300 stops at 1000, while
  // 100 less 250 stays at -150 and counts as a death.
  const auto hp = std::clamp<std::int64_t>(std::int64_t{fighter.HP} + change, INT32_MIN, fighter.HPMax);
  setHP(fighterID, static_cast<int>(hp), bHeavyAttack);
}

void FightState::setFinalHP() {
  for (const auto& [fighterID, hp] : record_.m_FighterFinalHPList) {
    if (m_FighterStates.contains(fighterID)) setHP(fighterID, hp, false);
  }
}

void FightState::setHP(int fighterID, int hp, bool bHeavyAttack) {
  Fighter& fighter = m_FighterStates.at(fighterID);
  fighter.HP = hp;
  steps_.push_back(UpdateHPStep{fighterID, hp, fighter.HPMax});
  // The death follows the HP step, so the new HP is shown before the fighter falls.
  if (hp <= 0) steps_.push_back(DieStep{fighterID, bHeavyAttack});
}

void FightState::updateFighterAnger(int fighterID, int anger) {
  if (!m_FighterStates.contains(fighterID)) return;
  m_FighterStates.at(fighterID).anger = anger;
  steps_.push_back(UpdateAngerStep{fighterID, anger});
}

void FightState::addBuffer(int fighterID, int serverBufferID, int roundNum, int turnNum, int skillID) {
  if (!m_FighterStates.contains(fighterID)) return;
  const SkillRow skill(skillID);
  const Buffer buffer{skill.clientBuffer(serverBufferID), roundNum, turnNum};
  auto& buffers = m_FighterStates.at(fighterID).bufferList;
  // A buffer that is already held is replaced along with its duration, not stacked. The step is
  // added in both cases.
  if (const auto held = std::ranges::find(buffers, buffer.bufferID, &Buffer::bufferID); held != buffers.end()) {
    *held = buffer;
  } else {
    buffers.push_back(buffer);
  }
  steps_.push_back(
      AddBufferStep{fighterID, buffer.bufferID, skillID, roundNum, skill.row(), bufferRow(buffer.bufferID)});
}

void FightState::endBuffers(auto hasEnded) {
  for (auto& [fighterID, fighter] : m_FighterStates) {
    // The steps are written before the erase, while the ids are still there. The test runs twice
    // on each buffer, so it must give the same answer both times.
    for (const Buffer& buffer : fighter.bufferList) {
      if (hasEnded(buffer)) steps_.push_back(DelBufferStep{fighterID, buffer.bufferID});
    }
    std::erase_if(fighter.bufferList, hasEnded);
  }
}

void FightState::onTurnEndCheckBuffer(int turnNum) {
  // With no rounds left and turnNum 3, a buffer ends after turn 3; with one round left it stays
  // whatever its turn.
  endBuffers([=](const Buffer& buffer) { return buffer.roundNum == 0 && buffer.turnNum <= turnNum; });
}

void FightState::onRoundEnd() {
  steps_.push_back(RoundEndStep{});
  for (auto& [fighterID, fighter] : m_FighterStates) {
    // A buffer with roundNum 1 drops to 0 and lives on into the next round, where the turn check
    // can end it. If it is still there at that round's end it reaches -1 and is removed.
    for (Buffer& buffer : fighter.bufferList) --buffer.roundNum;
  }
  endBuffers([](const Buffer& buffer) { return buffer.roundNum < 0; });
}

}  // namespace kesra::fight

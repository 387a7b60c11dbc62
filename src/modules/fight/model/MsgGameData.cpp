/*
 * Turns the body of a fight push into a checked record and answers questions about it.
 * readFromStream starts from a blank record, reads the fields, checks positions and ids, and only
 * then derives the sides, the masters and the winner that the queries rely on. applyResults is a
 * separate step that writes to the bag and the character record, so reading alone changes neither.
 */
#include "modules/fight/model/MsgGameData.h"

#include <fmt/format.h>

#include <set>

#include "data/model/goods/GoodsVO.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "modules/fight/model/RecordReader.h"
#include "ui/utils/InfoText.h"

namespace kesra::fight {
namespace {

void checkPosition(int position) {
  if (position < kFrontPosition || position > kReinforcePosition) {
    throw rt::RangeError(fmt::format("a fighter at position {}", position));
  }
}

// One set serves both teams because turns name a fighter by id alone. If both teams had a fighter
// 3, the second insert would fail and the record would be refused.
void checkFighters(const MsgGameData& record) {
  std::set<int> ids;
  for (const auto& team : {record.m_AttackerStartData, record.m_DefenderStartData}) {
    for (const auto& fighter : team->m_FighterList) {
      checkPosition(fighter.m_Position);
      if (fighter.m_FightID <= 0 || !ids.insert(fighter.m_FightID).second) {
        throw rt::RangeError(fmt::format("the fighter id {} is not above 0, or is taken", fighter.m_FightID));
      }
    }
  }
}

// Turn types without an m_BufferList compile to an empty body, so the visitor can pass any
// alternative here.
template <class Event>
void checkPositionChanges(const Event& turn) {
  if constexpr (requires { turn.m_BufferList; }) {
    for (const auto& buffer : turn.m_BufferList) {
      if (!buffer.takesHold() || buffer.m_BufferType != kChangePositionBuffer) continue;
      // An empty parameter list counts as position 0, which lies below kFrontPosition, so a
      // position change without a target throws.
      checkPosition(buffer.m_Parameter.empty() ? 0 : buffer.m_Parameter.front());
    }
  }
}

/// A turn may name a fighter of neither team, as the server does for a reinforcement; playback passes over those.
void checkRecord(const MsgGameData& record) {
  checkFighters(record);
  for (const auto& round : record.m_RoundList) {
    for (const auto& turn : round.m_TurnList) std::visit([](const auto& event) { checkPositionChanges(event); }, turn);
  }
}

int sumOfRewards(const BonusList& rewards, double BonusResult::*amount) {
  int sum = 0;
  for (const auto& reward : rewards) sum += rt::toInt((*reward).*amount);
  return sum;
}

}  // namespace

bool MsgGameData::readFromStream(DataStream& stream) {
  *this = MsgGameData();
  readRecordFields(stream, *this);
  if (!hasFight()) {
    DisplayHelper::showInfoTxt("战斗不存在");
    return false;
  }
  // Runs before the sides are set, so a record that fails the check throws while its left and
  // right teams are still empty.
  checkRecord(*this);

  // Both names refer to the same team objects, so the masters chosen below also show through the
  // left and right teams.
  m_LeftStartData = m_AttackerStartData;
  m_RightStartData = m_DefenderStartData;
  const auto character = XMLHelper::getRoleData();
  const auto ownPartnerID = character ? std::optional(character->partnerID()) : std::nullopt;
  m_AttackerStartData->chooseMaster(ownPartnerID);
  m_DefenderStartData->chooseMaster(ownPartnerID);

  // The server tells the result as the attacker sees it.
  if (m_GameResult == kWon || m_GameResult == kLost) {
    const bool attackerWon = m_GameResult == kWon;
    winningTeam = attackerWon ? m_AttackerStartData : m_DefenderStartData;
    // Only the result is turned round for a defending player; winningTeam already holds the right
    // team. If the attacker won and the player defended, kWon becomes kLost and winningTeam stays
    // the attacker.
    if (character && m_DefenderStartData->m_CharID == character->roleID()) m_GameResult = attackerWon ? kLost : kWon;
  }
  return true;
}

// The goods go into the bag before the check below, so a fight that is only shown hands them out
// too. The totals replace the character's values instead of being added to them.
void MsgGameData::applyResults() const {
  for (const auto& reward : m_BonusList) {
    for (const auto& stack : reward->goodsList) GoodsVO::getInstance()->addGoods(stack);
  }
  const auto character = XMLHelper::getRoleData();
  if (!character || !countsForCharacter()) return;
  character->vigour = m_CurrVitality;
  character->silver = finalSilver();
  character->exp = clearsStage() ? m_StageCurrTotalExp : m_CurrTotalExp;
  character->level = clearsStage() ? m_StageCurrPlayerLevel : m_CurrPlayerLevel;
}

std::uint32_t MsgGameData::practicePoints() const {
  std::uint32_t points = 0;
  for (const auto& reward : m_BonusList) {
    if (reward->bonusType == BonusType::kTraining) points = static_cast<std::uint32_t>(reward->dataBonus);
  }
  return points;
}

// Skips monsters and the player's own team. Without a character record the first team with a
// character id above 0 is taken, which may be the attacker.
int MsgGameData::getOtherVIP() const {
  const auto character = XMLHelper::getRoleData();
  for (const auto& team : {m_AttackerStartData, m_DefenderStartData}) {
    if (team && team->m_CharID > 0 && !(character && team->m_CharID == character->roleID())) return team->m_VIP;
  }
  return -1;
}

// The final HP list covers the whole fight, so each id is looked up in the team first. Ids that
// are not in its line-up add nothing.
double MsgGameData::getTeamAllFinalHP(const rt::Ref<MsgBattleStartTeam>& team) const {
  if (!team) return 0;
  double sum = 0;
  for (const auto& [fighterID, finalHP] : m_FighterFinalHPList) {
    if (team->findFighter(fighterID)) sum += finalHP;
  }
  return sum;
}

int MsgGameData::getTotalExp() const { return sumOfRewards(m_BonusList, &BonusResult::exp); }

int MsgGameData::getExploit() const { return sumOfRewards(m_BonusList, &BonusResult::reputation); }

int MsgGameData::getTotalSilver() const {
  return rt::toInt(sumOfRewards(m_BonusList, &BonusResult::coinSilver) + m_RewardGold);
}

bool MsgGameData::isRight(int fighterID) const { return m_RightStartData && m_RightStartData->findFighter(fighterID); }

// An unknown id is not on the right, so it is searched for on the left, where it is not found
// either.
std::optional<MsgBattleStartPlayer> MsgGameData::findFighter(int fighterID) const {
  const auto& team = isRight(fighterID) ? m_RightStartData : m_LeftStartData;
  return team ? team->findFighter(fighterID) : std::nullopt;
}

int MsgGameData::getPosition1FighterID(int fighterID) const {
  // Past this check the fighter's side is known to exist, so the loop can dereference it.
  if (!findFighter(fighterID)) return 0;
  for (const auto& fighter : (isRight(fighterID) ? m_RightStartData : m_LeftStartData)->m_FighterList) {
    if (fighter.m_Position == kFrontPosition) return fighter.m_FightID;
  }
  return 0;
}

// With 5 fighters in all the attacker's reinforcement gets 10 and the defender's 11, so the two
// never share an id. Both teams must exist.
void MsgGameData::assignReinforceFighterIDs() {
  m_AttackerStartData->m_ReinforceFighterID = 2 * m_TotalFighterNum;
  m_DefenderStartData->m_ReinforceFighterID = 2 * m_TotalFighterNum + 1;
}

}  // namespace kesra::fight

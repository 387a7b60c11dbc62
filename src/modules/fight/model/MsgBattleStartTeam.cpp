/*
 * Looks fighters up in one team's starting line-up and picks the one who is shown for the team.
 * The lookups scan the list in order with a predicate and hand back copies, so a caller cannot
 * change the line-up through them. chooseMaster alone changes the team, and it needs the fighter
 * list to be filled first.
 */
#include "modules/fight/model/MsgBattleStartTeam.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/utils/XMLHelper.h"
#include "runtime/core/Clock.h"

namespace kesra::fight {
namespace {

using Fighters = std::vector<MsgBattleStartPlayer>;

std::optional<MsgBattleStartPlayer> firstFighter(const Fighters& fighters, auto matches) {
  const auto found = std::ranges::find_if(fighters, matches);
  return found == fighters.end() ? std::nullopt : std::optional(*found);
}

// Searches a reversed copy, so of several matches the one nearest the end of the list wins.
std::optional<MsgBattleStartPlayer> lastFighter(const Fighters& fighters, auto matches) {
  return firstFighter(Fighters(fighters.rbegin(), fighters.rend()), matches);
}

}  // namespace

std::string MsgBattleStartTeam::getCharQualityColor() const {
  const auto character = lastFighter(m_FighterList, &MsgBattleStartPlayer::isMainCharacter);
  return character ? fmt::format("{:x}", XMLHelper::getColorByQualityByPartner(character->m_Quality)) : "ffffff";
}

double MsgBattleStartTeam::getFightersAllHP() const {
  double sum = 0;
  for (const auto& fighter : m_FighterList) sum += fighter.m_HP;
  return sum;
}

std::optional<MsgBattleStartPlayer> MsgBattleStartTeam::findFighter(int fighterID) const {
  return firstFighter(m_FighterList, [=](const auto& fighter) { return fighter.m_FightID == fighterID; });
}

std::optional<MsgBattleStartPlayer> MsgBattleStartTeam::getFigherByParnterID(int partnerID) const {
  return firstFighter(m_FighterList, [=](const auto& fighter) { return fighter.m_PartnerID == partnerID; });
}

std::optional<MsgBattleStartPlayer> MsgBattleStartTeam::getRoleFighter() const {
  return firstFighter(m_FighterList, &MsgBattleStartPlayer::isMainCharacter);
}

// Without an own partner id the first search matches nobody, since an empty optional equals no
// int. A team without fighters keeps its m_MasterID, and the random pick never gets a size of 0.
void MsgBattleStartTeam::chooseMaster(std::optional<int> ownPartnerID) {
  if (m_FighterList.empty()) return;
  auto master = lastFighter(m_FighterList, [=](const auto& fighter) { return fighter.m_PartnerID == ownPartnerID; });
  if (!master) master = getRoleFighter();
  if (!master) master = m_FighterList[rt::randomBelow(static_cast<int>(m_FighterList.size()))];
  m_MasterID = master->m_FightID;
}

}  // namespace kesra::fight

/*
 * Builds a partner's detail either from the wire or from the client's own stat record. Only the
 * wire path passes the quality on to the character's partner lists; the copy from stats leaves
 * those lists alone.
 */
#include "data/model/partner/MsgCOMMONPARTNER.h"

#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra {

rt::Ref<MsgCOMMONPARTNER> MsgCOMMONPARTNER::fromStream(DataStream& stream) {
  auto detail = wire::read<rt::Ref<MsgCOMMONPARTNER>>(stream);
  detail->shareQuality();
  return detail;
}

void MsgCOMMONPARTNER::shareQuality() const {
  if (const auto character = role()) character->updatePartnerQualityById(m_ID, m_Quality);
}

void MsgCOMMONPARTNER::readFromCompanionVO(const rt::Ref<CompanionVO>& stats) {
  m_ID = stats->id;
  m_PartnerID = stats->itemID;
  m_Level = stats->lv;
  m_Exp = stats->exp;
  m_Quality = stats->quality;
  // Two different powers meet here: this member takes the combat power, while m_Power below takes
  // strength.
  m_BattleEffectiveness = stats->power;
  m_SelectSkillID = stats->currentSkill ? stats->currentSkill->skillID : 0;
  m_Position = stats->lineupLocation;
  m_CharID = role() ? role()->roleID() : 0;
  m_Power = stats->str;
  m_Agile = stats->agi;
  m_Technique = stats->tec;
  m_HP = stats->hp;
  m_bInherit = stats->jicheng;
  // The stats supply none of these, so leftovers from an earlier fill must go.
  m_SecondAttribute.clear();
  m_ItemMap.clear();
  m_Property.clear();
  m_ImageID = 0;
  m_CompanionVO = stats;
}

}  // namespace kesra

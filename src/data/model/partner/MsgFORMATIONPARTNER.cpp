/*
 * Fills a list record from a full partner record or from a detail, leaving the members for the
 * next rank as they were.
 */
#include "data/model/partner/MsgFORMATIONPARTNER.h"

#include "data/model/partner/MsgCOMMONPARTNER.h"

namespace kesra {

void MsgFORMATIONPARTNER::readByExVO(const ExItemBaseVO& partner) {
  m_ID = partner.id;
  m_PartnerID = partner.itemid;
  m_Level = partner.level;
  m_Quality = partner.quality;
  m_SelectSkillID = partner.skillID;
  m_Position = partner.lineupLocation;
  m_CharID = partner.personRoleID;
  m_Exp = partner.experience;
  m_bInherit = partner.jicheng;
  m_Power = partner.power;
}

void MsgFORMATIONPARTNER::updateFromCommon(const MsgCOMMONPARTNER& detail) {
  m_ID = detail.m_ID;
  m_PartnerID = detail.m_PartnerID;
  m_Level = detail.m_Level;
  m_Quality = detail.m_Quality;
  m_SelectSkillID = detail.m_SelectSkillID;
  m_Position = detail.m_Position;
  m_CharID = detail.m_CharID;
  m_Exp = detail.m_Exp;
  // In a detail m_Power is strength, so copying the member of the same name would show the wrong
  // number in the list.
  m_Power = detail.m_BattleEffectiveness;
}

}  // namespace kesra

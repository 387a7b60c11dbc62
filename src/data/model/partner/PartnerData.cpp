/*
 * Keeps the partner list and the details by record id, and holds the two in step: a new detail
 * also refreshes the list record. Lookups by id scan the list, while details come from a map.
 */
#include "data/model/partner/PartnerData.h"

#include "data/model/ModelLocator.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Lookup.h"

namespace kesra {

rt::Ref<PartnerData> PartnerData::stored() {
  return ModelLocator::getInstance()->getVO(ModelKey::PARTNER_DATA).as<PartnerData>();
}

rt::Ref<MsgFORMATIONPARTNER> PartnerData::getFormationPartnerByID(int id) const {
  for (const auto& partner : m_PartnerList) {
    if (partner->m_ID == id) return partner;
  }
  return {};
}

rt::Ref<MsgCOMMONPARTNER> PartnerData::getCommonPartnerByID(int id) const {
  // An id whose detail has not been stored gives an empty reference, which the caller has to test.
  return rt::valueOr(m_PartnerCommonList, id, rt::Ref<MsgCOMMONPARTNER>());
}

void PartnerData::updateCommonPartner(const rt::Ref<MsgCOMMONPARTNER>& detail) {
  m_PartnerCommonList[detail->m_ID] = detail;
  for (const auto& partner : m_PartnerList) {
    if (partner->m_ID == detail->m_ID) partner->updateFromCommon(*detail);
  }
}

int PartnerData::getIndexByID(int id) const {
  for (std::size_t index = 0; index < m_PartnerList.size(); ++index) {
    if (m_PartnerList.at(index)->m_ID == id) return static_cast<int>(index);
  }
  return -1;
}

int PartnerData::getLevelByExp(double experience) {
  // Climbs until a row asks for more than the experience, so the rows must rise with their keys.
  // With Exp 0, 100 and 300 at keys 1 to 3, an experience of 150 stops at key 3 and gives level 2.
  int key = 1;
  while (key < kLevelScanEnd) {
    const auto row = XMLHelper::findRow<UpgradeExpVO>(key);
    if (!row || row->Exp > experience) break;
    ++key;
  }
  return key - 1;
}

void PartnerData::updateExpLevel(int id, double experience) {
  const auto partner = getFormationPartnerByID(id);
  if (!partner) return;
  partner->m_Exp = experience;
  partner->m_Level = getLevelByExp(experience);
}

void PartnerData::clearAll() {
  // A fresh list takes the old one's place instead of emptying it, as the list is shared with
  // whoever passed it in.
  m_PartnerList = FormationPartnerList();
  m_PartnerCommonList = {};
}

}  // namespace kesra

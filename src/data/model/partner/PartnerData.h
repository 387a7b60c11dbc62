#pragma once

#include <map>

#include "data/model/partner/MsgCOMMONPARTNER.h"
#include "data/model/partner/MsgFORMATIONPARTNER.h"

namespace kesra {

/// The partners that the partner management and inheritance windows show: the list and the details asked for. Made
/// by the partner management module and stored under ModelKey::PARTNER_DATA.
class PartnerData : public rt::Object {
 public:
  /// The stored one; empty before the partner management module is made.
  static rt::Ref<PartnerData> stored();

  /// Levels are read from MonsterSystem_UpgradeExp up to this key, not beyond.
  static constexpr int kLevelScanEnd = 500;

  FormationPartnerList m_PartnerList;                            ///< In display order.
  std::map<int, rt::Ref<MsgCOMMONPARTNER>> m_PartnerCommonList;  ///< By record id.

  rt::Ref<MsgFORMATIONPARTNER> getFormationPartnerByID(int id) const;
  rt::Ref<MsgCOMMONPARTNER> getCommonPartnerByID(int id) const;
  /// Replaces the detail held for its record, and brings every list record of that id up to date.
  void updateCommonPartner(const rt::Ref<MsgCOMMONPARTNER>& detail);
  /// The list is kept, not copied.
  void updateFormationPartnerList(FormationPartnerList list) { m_PartnerList = list; }
  /// -1 when no list record has the id.
  int getIndexByID(int id) const;
  /// The level whose row's `Exp` the experience has reached: 0 below the first row, at most kLevelScanEnd - 1, and
  /// the scan stops at the first key without a row.
  static int getLevelByExp(double experience);
  /// The list record of that id takes the experience and its level; an id not in the list changes nothing.
  void updateExpLevel(int id, double experience);
  void clearAll();
};

}  // namespace kesra

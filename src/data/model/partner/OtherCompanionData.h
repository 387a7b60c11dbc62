#pragma once

#include <optional>
#include <string>

#include "data/model/equip/EquipVO.h"
#include "data/model/partner/ExItemBaseVO.h"

namespace kesra {

class CompanionVO;

/// The partners of the other player whose treasures are being viewed.
class OtherCompanionData : public rt::Object {
 public:
  static rt::Ref<OtherCompanionData> getInstance();

  /// Fills `companionData` from that partner of the list; an id that is not listed changes nothing.
  void setCompanionVO(int id);
  /// Back to viewing nobody.
  void clear() { *this = OtherCompanionData(); }

  /// None while no other player is viewed.
  std::optional<PartnerList> companionList;
  /// The partner shown: one record, used again for the next.
  rt::Ref<CompanionVO> companionData;
  EquipList companionEquipData;
  std::string roleName;
};

}  // namespace kesra

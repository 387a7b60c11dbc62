#pragma once

#include <optional>

#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"
#include "world/scene/actor/NamePlate.h"

namespace kesra {

/// Table look-ups for the scene's figures. A partner id is tried as a template, then as a skin.
class NpcManage : public rt::Object {
 public:
  static rt::Ref<NpcManage> getInstance();

  /// The NPC's row, or none.
  rt::Value seachNpcData(int npcID) const;
  /// The offset of the partner's clip.
  std::optional<rt::Point> seachPartnerPoint(int partnerID) const;
  std::optional<NamePlacement> seachPartnerData(int partnerID) const;
};

/// A table cell of the form "x,y". What is missing or no number reads as 0.
rt::Point pointOfCell(const rt::Value& cell);

}  // namespace kesra

#pragma once

#include "runtime/core/Event.h"

namespace kesra::equip {

/// A workshop window asks its panel to let it go.
struct EquipEvent : rt::Event {
  static constexpr rt::EventType<EquipEvent> EQUIP_EVENT{"equip_event"};

  /// Which window.
  enum ActionType : int { kQualityUp = 1, kBatch = 2, kWorkshop = 3, kShells = 4 };

  explicit EquipEvent(int window) : Event(EQUIP_EVENT), actionType(window) {}

  int actionType;
};

}  // namespace kesra::equip

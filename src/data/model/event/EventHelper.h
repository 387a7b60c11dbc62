#pragma once

#include "runtime/core/App.h"
#include "runtime/core/Event.h"

namespace kesra {

/// The application-wide event hub, through which modules that do not know each other pass named events.
class EventHelper : public rt::EventTarget {
 public:
  /// A reward has set a feature flag; `data` is the flag's number as text.
  static constexpr rt::EventType<rt::DataEvent> PLAYER_HEAD_PIRATE_SHIP{"playerHeadPirateShip"};

  static rt::Ref<EventHelper> getInstance() { return &rt::instance<EventHelper>(); }
};

}  // namespace kesra

#pragma once

#include <cstdint>

#include "runtime/core/Event.h"

namespace kesra {

/// On the EventHelper: the flag of a menu feature was written.
struct BitChangeEvent : rt::Event {
  static constexpr rt::EventType<BitChangeEvent> BIT_CHANGE{"BitChangeEvent"};

  BitChangeEvent(std::uint32_t number, bool state) : rt::Event(BIT_CHANGE), flag(number), boo(state) {}

  std::uint32_t flag;
  /// The state that was asked for.
  bool boo;
};

}  // namespace kesra

#pragma once

#include "runtime/core/Event.h"

namespace kesra::consume {

/// What the player did in the dialog.
struct ConsumeEvent : rt::Event {
  static constexpr rt::EventType<ConsumeEvent> CONSUME_EVENT{"ConsumeEvent"};
  static constexpr int kOk = 1;

  explicit ConsumeEvent(int action) : Event(CONSUME_EVENT), actionType(action) {}

  int actionType;
  int state = 0;
};

}  // namespace kesra::consume

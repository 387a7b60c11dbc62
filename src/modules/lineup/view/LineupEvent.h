#pragma once

#include "runtime/core/Event.h"

namespace kesra::lineup {

/// What the formation window asks of its mediator.
class LineupEvent : public rt::Event {
 public:
  using Type = rt::EventType<LineupEvent>;
  static constexpr Type LINEUP_ACTION_EVENT{"lineup_action_event"};

  enum Action : int {
    kCloseOld = 1,  ///< Handled as kClose.
    kBuilt = 2,
    kClose = 3,
    /// The window stack hid the window by itself: the mediator closes it as the close button does.
    kHiddenByStack = 7,
  };

  explicit LineupEvent(int action) : Event(LINEUP_ACTION_EVENT.name), actionType(action) {}

  int actionType = 0;
};

}  // namespace kesra::lineup

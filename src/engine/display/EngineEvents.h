#pragma once

#include "runtime/core/Event.h"

namespace kesra {

/// A clip passed its last frame.
class FZEvent : public rt::Event {
 public:
  static constexpr rt::EventType<FZEvent> MOVIE_COMPLETED{"movieCompleted"};

  using rt::Event::Event;
};

/// Code selected or unselected a toggle button.
class ActionEvent : public rt::Event {
 public:
  static constexpr rt::EventType<ActionEvent> SELECT{"select"};

  using rt::Event::Event;
};

}  // namespace kesra

#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kesra::info {

/// What the information window asks of its mediator.
class InfoEvent : public rt::Event {
 public:
  using Type = rt::EventType<InfoEvent>;
  static constexpr Type ACTION{"action"};
  enum Action : int { kShownOrHidden = 0, kClaim = 1, kPromote = 3 };

  explicit InfoEvent(int action, rt::Value payload = {})
      : Event(ACTION.name), actionType(action), data(std::move(payload)) {}

  /// Builds one and dispatches it on the target, if there is one.
  static void dispatch(const rt::Ref<rt::EventTarget>& target, int action, rt::Value payload = {}) {
    if (!target) return;
    InfoEvent event(action, std::move(payload));
    target->dispatch(event);
  }

  int actionType = 0;
  rt::Value data;
};

}  // namespace kesra::info

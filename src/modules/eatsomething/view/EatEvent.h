#pragma once

#include "runtime/core/Event.h"

namespace kesra::eatsomething {

/// What the feast window asks of its mediator.
class EatEvent : public rt::Event {
 public:
  using Type = rt::EventType<EatEvent>;
  static constexpr Type EAT_ACTION_EVENT{"eat_action_event"};
  enum Action : int { kFeast = 1, kBuilt = 2, kClose = 5 };

  explicit EatEvent(int action, int mode = 0) : Event(EAT_ACTION_EVENT.name), actionType(action), yaojiangNum(mode) {}

  int actionType = 0;
  /// 0 the lever, 1 the batch.
  int yaojiangNum = 0;
};

}  // namespace kesra::eatsomething

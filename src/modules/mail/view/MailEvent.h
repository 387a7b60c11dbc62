#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kesra::mail {

/// What the mail window asks of its module. The data depends on the action.
class MailEvent : public rt::Event {
 public:
  using Type = rt::EventType<MailEvent>;
  static constexpr Type ACTION{"action"};
  enum Action : int {
    kList = 1,        ///< box type
    kSend = 2,        ///< MailVO
    kKeep = 3,        ///< mail id
    kRead = 4,        ///< mail id
    kDelete = 5,      ///< DelmailVO
    kTake = 6,        ///< mail id
    kGuildSend = 10,  ///< MailVO
    kTasks = 11,      ///< none
  };

  explicit MailEvent(int action, rt::Value payload = {})
      : Event(ACTION.name), actionType(action), data(std::move(payload)) {}

  /// Builds one and dispatches it on the target, if there is one.
  static void dispacth(const rt::Ref<rt::EventTarget>& target, int action = 0, rt::Value payload = {}) {
    if (!target) return;
    MailEvent event(action, std::move(payload));
    target->dispatch(event);
  }

  int actionType = 0;
  rt::Value data;
};

}  // namespace kesra::mail

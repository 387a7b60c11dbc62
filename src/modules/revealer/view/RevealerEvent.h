#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kesra::revealer {

/// What the hunt window asks of its module.
class RevealerEvent : public rt::Event {
 public:
  using Type = rt::EventType<RevealerEvent>;
  static constexpr Type ACTION{"action"};

  enum Action : int {
    kTopTen = 0,
    kDraw = 1,      ///< `data`: the number of draws.
    kCounters = 2,  ///< `data`: a map with "type" and "body".
    kBroadcast = 3  ///< `data`: a map with "type" and "txt".
  };

  RevealerEvent(int action, rt::Value payload) : Event(ACTION.name), actionType(action), data(std::move(payload)) {}

  /// Does nothing without a target.
  static void dispatch(const rt::Ref<rt::EventTarget>& target, int action, rt::Value payload = {});

  int actionType = 0;
  rt::Value data;
};

}  // namespace kesra::revealer

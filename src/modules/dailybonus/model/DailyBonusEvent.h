#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kesra::dailybonus {

/// What the sign-in window asks of its module.
struct DailyBonusEvent : rt::Event {
  static constexpr rt::EventType<DailyBonusEvent> ACTION{"action"};

  enum Action : int {
    kAskState = 0,  ///< Request 10214.
    kClaimDay = 1,  ///< Data -1.
    kClaimVip = 2,  ///< Data 0.
  };

  explicit DailyBonusEvent(std::string_view type, int actionType = 0, rt::Value data = {})
      : rt::Event(type), actionType(actionType), data(std::move(data)) {}

  /// Raises ACTION on the target, if there is one.
  static void dispatch(rt::EventTarget* target, int actionType, rt::Value data = {}) {
    if (target) target->dispatch(DailyBonusEvent(ACTION.name, actionType, std::move(data)));
  }

  int actionType = 0;
  rt::Value data;
};

}  // namespace kesra::dailybonus

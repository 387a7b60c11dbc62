#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kesra::dailytask {

/// What the daily task window asks of its module.
struct DailyTaskEvent : rt::Event {
  static constexpr rt::EventType<DailyTaskEvent> ACTION{"action"};

  enum Action : int {
    kListRequest = 0,    ///< No data.
    kAccept = 1,         ///< The task id.
    kQuickComplete = 2,  ///< The task id.
    kClaimReward = 3,    ///< The task id.
    kGiveUp = 4,         ///< The task id.
    kRefresh = 5,        ///< 0 an ordinary refresh, 1 a five-star one.
    kShowTips = 6,       ///< A text.
  };

  explicit DailyTaskEvent(std::string_view type, int actionType = 0, rt::Value data = {})
      : rt::Event(type), actionType(actionType), data(std::move(data)) {}

  /// Raises ACTION on the target, if there is one.
  static void dispatch(rt::EventTarget* target, int actionType, rt::Value data = {}) {
    if (target) target->dispatch(DailyTaskEvent(ACTION.name, actionType, std::move(data)));
  }

  int actionType = 0;
  rt::Value data;
};

}  // namespace kesra::dailytask

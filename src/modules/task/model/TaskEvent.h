#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kesra::task {

/// What the task windows ask of their module, and what a tracer line says when it is followed.
struct TaskEvent : rt::Event {
  /// `actionType` and `data`: a request of the task window.
  static constexpr rt::EventType<TaskEvent> ACTION{"action"};
  /// A tracer line of a finished task was followed.
  static constexpr rt::EventType<TaskEvent> TASK_OK{"taskOk"};
  /// A tracer line of a task in progress was followed; `data` is its route target.
  static constexpr rt::EventType<TaskEvent> TASK_GOING{"taskGoing"};

  // The requests of ACTION.
  static constexpr int kAskList = 4;      ///< `data`: the list type.
  static constexpr int kAcknowledge = 5;  ///< `data`: the task id.
  static constexpr int kClaimReward = 6;  ///< `data`: the task id.

  explicit TaskEvent(std::string_view type, rt::Value data = {}, int actionType = 0)
      : rt::Event(type), actionType(actionType), data(std::move(data)) {}

  /// Raises ACTION on the target, if there is one.
  static void dispatch(rt::EventTarget* target, int actionType, rt::Value data) {
    if (target) target->dispatch(TaskEvent(ACTION.name, std::move(data), actionType));
  }

  int actionType = 0;
  rt::Value data;
};

/// Raised on the EventHelper before a tracer line is followed; the tutorial waits for it at the tracer's anchor.
inline constexpr rt::EventType<> TASKTRACER_CLICK{"tasktracerClick"};

}  // namespace kesra::task

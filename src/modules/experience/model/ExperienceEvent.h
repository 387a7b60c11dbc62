#pragma once

#include "runtime/core/Event.h"

namespace kesra::experience {

/// What the training window asks of its module.
struct ExperienceEvent : rt::Event {
  static constexpr rt::EventType<ExperienceEvent> EXPERIENCE_ACTION_EVENT{"experience_action_event"};

  /// A ball was pressed (`exId`).
  static constexpr int kUnlock = 1;
  /// A page is wanted (`page`).
  static constexpr int kPage = 2;
  /// A skill point was just lit.
  static constexpr int kSkillLit = 5;
  /// The touch builds' window was closed.
  static constexpr int kClosed = 9;
  /// The window's pictures are there.
  static constexpr int kReady = 10;

  explicit ExperienceEvent(int action, int wantedPage = 0, int point = 0)
      : rt::Event(EXPERIENCE_ACTION_EVENT), actionType(action), page(wantedPage), exId(point) {}

  int actionType = 0;
  int page = 0;
  int exId = 0;
};

}  // namespace kesra::experience

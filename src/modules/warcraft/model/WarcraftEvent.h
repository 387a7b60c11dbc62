#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace kesra::warcraft {

/// What the tracker and the guide ask of their mediator.
struct WarcraftEvent : rt::Event {
  static constexpr rt::EventType<WarcraftEvent> WARCRAFT_EVENT{"warcraft_event"};
  enum Action : int { kOpenGuide = 1, kClaim = 2 };

  explicit WarcraftEvent(int action, int mission = 0, std::string award = {})
      : rt::Event(WARCRAFT_EVENT.name), actionType(action), missionID(mission), awardStr(std::move(award)) {}

  int actionType = 0;
  int missionID = 0;
  std::string awardStr;  ///< The mission's reward text.
};

}  // namespace kesra::warcraft

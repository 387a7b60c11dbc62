#pragma once

#include "runtime/core/Event.h"

namespace kesra::fishing {

/// A catch that the fishing window asks for.
class FishingEvent : public rt::Event {
 public:
  using Type = rt::EventType<FishingEvent>;
  static constexpr Type FISHING_ACTION_EVENT{"fishing_action_event"};
  enum Kind : int { kNothing = 0, kOne = 1, kBatch = 2 };

  FishingEvent(int type, int count) : Event(FISHING_ACTION_EVENT.name), fishingType(type), fishingNum(count) {}

  int fishingType = kNothing;
  int fishingNum = 0;  ///< Of a batch.
};

}  // namespace kesra::fishing

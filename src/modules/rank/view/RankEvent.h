#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kesra::rank {

/// What the ranking window asks of its mediator. `secondObj` always holds `bigLabel`, the list shown.
struct RankEvent : rt::Event {
  static constexpr rt::EventType<RankEvent> RANK_EVENT{"rank_event"};
  static constexpr int kAskList = 1, kViewPartners = 2, kViewShip = 3, kViewTreasures = 4;

  RankEvent(int action, rt::ValueMap object) : Event(RANK_EVENT), actionType(action), secondObj(std::move(object)) {}

  int actionType;
  rt::ValueMap secondObj;
};

}  // namespace kesra::rank

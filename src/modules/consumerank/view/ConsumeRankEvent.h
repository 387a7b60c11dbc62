#pragma once

#include "runtime/core/Event.h"

namespace kesra::consumerank {

/// The window asks its mediator for a ranking.
struct ConsumeRankEvent : rt::Event {
  static constexpr rt::EventType<ConsumeRankEvent> CONSUME_RANK_EVENT{"consumeRank_event"};
  static constexpr int kAskRanking = 1;

  ConsumeRankEvent(int action, int activity) : Event(CONSUME_RANK_EVENT), actionType(action), activityID(activity) {}

  int actionType;
  int activityID;
};

}  // namespace kesra::consumerank

#pragma once

#include "runtime/core/Event.h"

namespace kesra::interaction {

/// A row of the player menu was released.
struct InteractionEvent : rt::Event {
  static constexpr rt::EventType<InteractionEvent> INTERACTION_ACTION_EVENT{"interaction_action_event"};

  // The rows' actions.
  static constexpr int kPrivateChat = 1, kCopyName = 2, kLookAtPartners = 3, kKickOutOfGuild = 4, kAddFriend = 5;
  static constexpr int kDelFriend = 6, kAddBlack = 7, kDelBlack = 8, kDelStranger = 9, kWriteMail = 10;

  explicit InteractionEvent(int action) : Event(INTERACTION_ACTION_EVENT), actionType(action) {}

  int actionType;
};

}  // namespace kesra::interaction

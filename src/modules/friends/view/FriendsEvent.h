#pragma once

#include <string>

#include "data/model/social/FriendsListVO.h"
#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace kesra::friends {

/// What the player did in the friends window, for its mediator.
struct FriendsEvent : rt::Event {
  static constexpr rt::EventType<FriendsEvent> FRIENDS_EVENT{"friends_event"};

  /// The name typed into the add-friend input is to be added.
  static constexpr int kAddByName = 1;
  /// A row's private-chat button was pressed.
  static constexpr int kPrivateChat = 3;
  /// A row was pressed: the player menu opens on it.
  static constexpr int kRowPressed = 5;
  /// The window has been built.
  static constexpr int kBuilt = 10;

  explicit FriendsEvent(int action) : Event(FRIENDS_EVENT), actionType(action) {}

  int actionType;
  int roleId = 0;
  rt::Point point;  ///< On the stage.
  int inType = 0;   ///< The menu kind: the shown tab plus one.
  rt::Ref<FriendsVO> personObj;
  std::string addName;
  int quality = 0;
};

}  // namespace kesra::friends

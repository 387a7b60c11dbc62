#pragma once

#include "runtime/core/Event.h"

namespace kesra::applogin {

/// How the screens and services before the game shell talk to each other.
class AIRLoginEvent : public rt::DataEvent {
 public:
  using Type = rt::EventType<AIRLoginEvent>;

  // From AIRInterfaceHelper.
  static constexpr Type JUMP_TO_SERVICE{"JUMP_TO_SERVICE"};  ///< The channel has accepted the player.
  static constexpr Type JUMP_TO_LOGIN{"JUMP_TO_LOGIN"};      ///< The player has logged out.
  static constexpr Type LOGIN_BACK{"LOGIN_BACK"};            ///< The channel's login ended without a user.
  static constexpr Type ENTER_GAME_ERROR{"enter_game_error"};
  static constexpr Type ANDROID_ACTION_EVENT{"android_action_event"};
  static constexpr Type REGISTER_USER{"register_user"};
  static constexpr Type USER_NETSTAGE_ACTION{"user_netstate_action"};
  /// From ServerInfoManager, with the picked server's entry.
  static constexpr Type START_GAME{"START_GAME"};
  /// From LogoHelper, when the logos have faded.
  static constexpr Type LOAD_BACKGROUND{"LOAD_BACKGROUND"};

  // No channel of this build sends these.
  static constexpr Type GET_NET_STATE_CHANGE{"net_state"};
  static constexpr Type JUMP_SCENE{"JUMP_SCENE"};
  static constexpr Type GET_ACCOUNT_OK{"GET_ACCOUNT_OK"};
  static constexpr Type ENTER_GAME{"ENTER_GAME"};
  static constexpr Type GET_SERVICE_BACK{"GET_SERVICE_BACK"};
  static constexpr Type LOGIN_RESULT{"login_result"};
  static constexpr Type GET_SERVER_LIST_ERROR{"get_server_list_error"};
  static constexpr Type IOS_ACTION_EVENT{"IOS_Action_Event"};

  /// The action type of an ANDROID_ACTION_EVENT whose data describes the user.
  static constexpr int kUserRecordAction = 2;

  explicit AIRLoginEvent(Type type, rt::Value value = {}, int action = 0)
      : DataEvent(type, std::move(value)), actionType(action) {}

  int actionType;
};

}  // namespace kesra::applogin

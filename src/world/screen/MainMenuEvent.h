#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace rt {
class Bitmap;
}

namespace kesra {

struct CMD_MSG_RESTPLAYER_COORD;

/// The event of the older main menu.
struct MainMenuEvent : rt::Event {
  static constexpr rt::EventType<MainMenuEvent> MAINMENU_ACTION_EVENT{"mainMenu_action_event"};
  /// Another player's icon is passed on.
  static constexpr rt::EventType<MainMenuEvent> PASS_ON_ICON{"pass_on_icon"};

  using rt::Event::Event;

  int actionType = 0;
  std::string openType;  ///< A module key of MainType.
  rt::ValueList playerList;
  rt::Ref<rt::Bitmap> playerIcon;
  rt::Ref<CMD_MSG_RESTPLAYER_COORD> playerData;
};

}  // namespace kesra

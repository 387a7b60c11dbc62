/*
 * Sends event lines as notifications, either to the broadcast bar alone or to the chat and the bar
 * together.
 */
#pragma once

#include <string_view>

#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/mvc/Notification.h"

namespace kesra::newmainmenu {

// Travels as the chat notification's type, not in its body.
inline constexpr char kAllChatTabs[] = "0,1,2";
inline constexpr char kIslandWarOpens[] =
    "<font color='#ff9900'>【活动】<b>夺岛战</b>开启啦！！！请火速前往战斗！</font>";

inline void broadcast(std::string_view markup) { rt::sendNotification(MenuNote::BROADCAST, markup); }

/// In the chat, and in the broadcast bar.
inline void announce(std::string_view markup) {
  rt::sendNotification(MenuNote::SYSTEM_CHAT, markup, kAllChatTabs);
  broadcast(markup);
}

}  // namespace kesra::newmainmenu

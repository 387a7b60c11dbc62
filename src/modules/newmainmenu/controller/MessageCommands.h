#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::newmainmenu {

/// Sends the request in the body; other modules use it too.
class NewMainMenuSendMsgCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override;
};

/// From now on each of the menu's replies and pushes is read, applied by the proxy, and announced.
void registerReplyCommands();

}  // namespace kesra::newmainmenu

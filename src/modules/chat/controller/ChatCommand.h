#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::chat {

/// Puts the chat panel into the container that comes as the body, and registers the chat's proxy and mediator.
class ChatCommand : public rt::Command {
 public:
  static constexpr char CHAT_INIT_COMMAND[] = "chat_init_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::chat

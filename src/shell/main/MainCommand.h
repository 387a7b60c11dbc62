#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::main {

/// Starts the main module, once the handshake with the game server is over.
class MainCommand : public rt::Command {
 public:
  /// Body: the container to build it in.
  static constexpr char MAIN_INIT_COMMAND[] = "main_init_command";

  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra::main

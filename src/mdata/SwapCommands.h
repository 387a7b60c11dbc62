#pragma once

#include "runtime/mvc/Command.h"

namespace kesra {

/// Sets up the network layer. The shell registers it under "swap_init_command"; the body is the app's container.
class SwapInitCommand : public rt::Command {
 public:
  void execute(const rt::Notification& notification) override;
};

/// Sends the MessageVO in the body.
class SwapCommand : public rt::Command {
 public:
  void execute(const rt::Notification& notification) override;
};

/// Moves the connection to the "ip" and "port" in the body.
class OpeSocketCommand : public rt::Command {
 public:
  void execute(const rt::Notification& notification) override;
};

/// Closes the connection for good.
class CloseSocketCommand : public rt::Command {
 public:
  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra

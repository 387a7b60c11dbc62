#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::info {

/// Starts the information module in its container, and sends its requests and load requests.
class InfoCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "info_init_command";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::info

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::rob {

/// Starts the capture game's module. Body: the pop-up container.
class RobCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "rob_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::rob

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::broadcast {

/// Starts the broadcast bar. Body: the topmost layer of the main screen, which takes no pointer input.
class BroadCastCommand : public rt::Command {
 public:
  static constexpr char BROADCAST_INIT_CMD[] = "broadcast_init_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::broadcast

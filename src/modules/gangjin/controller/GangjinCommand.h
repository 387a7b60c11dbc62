#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::gangjin {

/// Starts the aura upgrade of the partners. Body: the pop-up container.
class GangjinCommand : public rt::Command {
 public:
  static constexpr char GANGJIN_INIT_CMD[] = "gangjin_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::gangjin

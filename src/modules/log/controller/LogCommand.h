#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::log {

/// Makes the log book in its container, and removes its mediator again on "log_del_cmd".
class LogCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "log_init_cmd";
  static constexpr char LOG_DEL_CMD[] = "log_del_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::log

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::revealer {

/// Starts the deep-sea hunt in the container that the scene gives it, and then loads and sends for it.
class RevealerCommand : public rt::Command {
 public:
  static constexpr char REVEALER_INIT_CMD[] = "revealer_init_cmd";
  static constexpr char REVEALER_LOAD_RES[] = "revealer_load_res";        ///< Body: a ResVO.
  static constexpr char REVEALER_SERVER_DATA[] = "revealer_server_data";  ///< Body: a MessageVO.

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::revealer

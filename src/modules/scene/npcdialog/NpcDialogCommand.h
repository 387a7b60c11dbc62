#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::scene {

/// Starts the NPC dialog in the container that is the body, and loads its portraits.
class NpcDialogCommand : public rt::Command {
 public:
  static constexpr std::string_view NPCDIALOG_INIT_CMD = "npcdialog_init_cmd";
  /// Body: a ResVO.
  static constexpr std::string_view NPC_DIALOG_RES_SEND = "npcdialog_res_send";

  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra::scene

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::vipboard {

/// Starts the VIP board (body: the pop-up container), and sends its requests on "vipboard_server_data".
class VipBoardCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "vipboard_init_cmd";
  static constexpr char SERVER_DATA[] = "vipboard_server_data";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::vipboard

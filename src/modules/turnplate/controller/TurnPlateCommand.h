#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::turnplate {

/// Starts the prize wheel. Body: the pop-up container.
class TurnPlateCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "TurnPlateCommand";

  void execute(const rt::Notification& note) override;
};

/// Sends a request record of the wheel.
class TurnPlateSendMsgCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override;
};

/// Reads the list and result replies for the proxy, and announces each under its name. Other draw activities read the
/// same replies after it.
class TurnPlateReceiveMsgCommand {
 public:
  static void registerMsg();
};

}  // namespace kesra::turnplate

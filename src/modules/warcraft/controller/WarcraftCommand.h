#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::warcraft {

/// Starts the mission-chain guide, its tracker and the welfare window (body: the pop-up container).
class WarcraftCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "warcraft_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::warcraft

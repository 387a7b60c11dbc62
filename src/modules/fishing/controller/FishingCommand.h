#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::fishing {

/// Starts fishing in the pop-up container that the scene gives it.
class FishingCommand : public rt::Command {
 public:
  static constexpr char FISHING_MODULE_INIT_CMD[] = "FISHING_MODULE_INIT_CMD";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::fishing

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::treasure {

/// Starts the treasure module. Body: the container that the scene gives it.
class TreasureCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "treasure_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::treasure

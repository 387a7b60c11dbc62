#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::treasureactivity {

/// Starts the treasure purchase event in the pop-up container that the scene gives it.
class TreasureActivityCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "treasureActivity_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::treasureactivity

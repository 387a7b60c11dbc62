#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::companion {

/// Starts the roster in the container that the scene gives it, and answers its two other commands.
class CompanionCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "companion_init_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::companion

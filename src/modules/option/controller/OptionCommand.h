#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::option {

/// Starts the settings module in its container; the touch builds only.
class OptionCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "OptionCommand";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::option

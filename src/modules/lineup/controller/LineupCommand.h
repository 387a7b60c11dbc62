#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::lineup {

/// Starts the formation module in its container, ends it, and passes its load requests on.
class LineupCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "lineup_init_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::lineup

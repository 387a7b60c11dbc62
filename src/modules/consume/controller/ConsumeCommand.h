#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::consume {

/// Starts the confirm-spending dialog. Body: the pop-up container.
class ConsumeCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "consume_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::consume

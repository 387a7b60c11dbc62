#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::consumerank {

/// Starts the consumption ranking's module. Body: the pop-up container.
class ConsumeRankCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "consumerank_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::consumerank

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::bag {

/// Starts the bag in the container that the scene gives it, and answers its two other commands.
class BagCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "bag_init_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::bag

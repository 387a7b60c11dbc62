#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::passingthrough {

/// Starts the stage challenge: chapters of five stages, fought in order. Body: the pop-up container.
class PassingThroughCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "PassingThroughCommand";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::passingthrough

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::experience {

/// Starts the training tree of the main character. Body: the pop-up container.
class ExperienceCommand : public rt::Command {
 public:
  static constexpr char EXPERIENCE_INIT_COMMAND[] = "experience_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::experience

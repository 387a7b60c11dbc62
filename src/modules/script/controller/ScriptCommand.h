#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::script {

/// Starts the story: its panel in the story container, and its mediator. Body: the story container.
class ScriptCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "SCRIPT_INIT";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::script

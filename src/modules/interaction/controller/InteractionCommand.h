#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::interaction {

/// Puts the player menu into the main panel's interaction layer and registers the module.
class InteractionCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "interaction_init_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::interaction

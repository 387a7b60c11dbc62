#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::arena {

/// Starts the arena's module. Body: the main screen's container of the screens that take the scene's place.
class Arenacommand : public rt::Command {
 public:
  static constexpr char ARENA_INIT_COMMAND[] = "arena_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::arena

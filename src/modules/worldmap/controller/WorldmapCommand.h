#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::worldmap {

/// Starts the world map in the container that is the notification's body, and ends it.
class WorldmapCommand : public rt::Command {
 public:
  static constexpr char WORLDMAP_INIT_CMD[] = "worldmap_init_cmd";
  static constexpr char WORLDMAP_DEL_CMD[] = "worldmap_del_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::worldmap

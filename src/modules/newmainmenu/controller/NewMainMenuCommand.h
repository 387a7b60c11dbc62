#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::newmainmenu {

/// Starts the module. Body: the container that the scene keeps for the menu.
class NewMainMenuCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "NewMainMenuCommander";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::newmainmenu

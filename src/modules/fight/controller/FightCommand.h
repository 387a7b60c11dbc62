#pragma once

#include "modules/fight/model/FightNote.h"
#include "runtime/mvc/Command.h"

namespace kesra::fight {

/// Starts the fight module, once in a run. The body is the layer in which fights are shown.
class FightCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::fight

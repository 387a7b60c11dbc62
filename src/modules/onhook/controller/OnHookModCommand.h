#pragma once

#include "modules/onhook/model/OnHookNote.h"
#include "ui/basic/BasicCommand.h"

namespace kesra::onhook {

/// Starts idle fighting in the container that the scene gives it: panel, proxy and mediator.
class OnHookModCommand : public BasicCommand {
 public:
  static constexpr const char* NAME = OnHookNote::COMMAND;

  OnHookModCommand();
};

}  // namespace kesra::onhook

#pragma once

#include "ui/basic/BasicCommand.h"

namespace kesra::guy {

/// Starts the tavern: recruiting partners for favour won with drinks. Body: a CreatePanelVo.
class GuyModCommand : public BasicCommand {
 public:
  static constexpr char NAME[] = "GuyModCommand";

  GuyModCommand();
};

}  // namespace kesra::guy

#pragma once

#include "ui/basic/BasicCommand.h"

namespace kesra::activitymod {

/// Starts the activity windows and the road of every module's activity requests. Body: a CreatePanelVo.
class ActivityModCommand : public BasicCommand {
 public:
  static constexpr char NAME[] = "ActivityModCommand";

  ActivityModCommand();
};

}  // namespace kesra::activitymod

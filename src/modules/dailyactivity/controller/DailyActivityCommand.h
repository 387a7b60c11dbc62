#pragma once

#include "ui/basic/BasicCommand.h"

namespace kesra::dailyactivity {

/// Makes the board's panel, proxy and mediator, once, from a CreatePanelVo.
class DailyActivityCommand : public BasicCommand {
 public:
  static constexpr char NAME[] = "DailyActivityPanelCreateNotification";
  DailyActivityCommand();
};

}  // namespace kesra::dailyactivity

#pragma once

#include "ui/basic/BasicCommand.h"

namespace kesra::revivetips {

/// Makes the revive countdown's panel and mediator from a CreatePanelVo.
class ReviveTipsCommand : public BasicCommand {
 public:
  static constexpr char NAME[] = "ReviveTipsCreate";
  ReviveTipsCommand();
};

}  // namespace kesra::revivetips

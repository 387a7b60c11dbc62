#pragma once

#include "ui/basic/BasicCommand.h"

namespace kesra::ship {

/// Makes the ship's panel, proxy and mediator, once, from a CreatePanelVo.
class ShipCommand : public BasicCommand {
 public:
  static constexpr char NAME[] = "ShipPanelCreate";
  ShipCommand();
};

}  // namespace kesra::ship

#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::ship {

class ShipPanel;

/// Carries the ship between its window and the server, and builds the layouts that "LoadWin" asks for.
class ShipMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "ShipMediator";
  explicit ShipMediator(const rt::Ref<ShipPanel>& panel);
};

}  // namespace kesra::ship

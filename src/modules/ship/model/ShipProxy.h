#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::ship {

/// The ship keeps its state in the character; the proxy holds nothing.
class ShipProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "ShipProxy";
  ShipProxy() : BasicProxy(NAME) {}
};

}  // namespace kesra::ship

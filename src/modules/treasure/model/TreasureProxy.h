#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::treasure {

/// The treasures keep their state in the bag and the partners; the proxy holds nothing.
class TreasureProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "TreasureProxy";
  TreasureProxy() : Proxy(NAME) {}
};

}  // namespace kesra::treasure

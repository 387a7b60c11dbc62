#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::rob {

/// The capture game keeps its lists in its mediator; the proxy holds nothing.
class RobProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "RobProxy";
  RobProxy() : Proxy(NAME) {}
};

}  // namespace kesra::rob

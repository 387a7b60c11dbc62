#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::guild {

/// The guild keeps its state in its mediator; the proxy holds nothing.
class UnionProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "UnionProxy";
  UnionProxy() : Proxy(NAME) {}
};

}  // namespace kesra::guild

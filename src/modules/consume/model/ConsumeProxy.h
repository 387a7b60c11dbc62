#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::consume {

/// The dialog keeps no state of the server's.
class ConsumeProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "ConsumeProxy";

  ConsumeProxy() : Proxy(NAME) {}
};

}  // namespace kesra::consume

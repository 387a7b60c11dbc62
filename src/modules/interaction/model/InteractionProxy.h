#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::interaction {

/// The menu keeps only its last request and answer, in its mediator.
class InteractionProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "InteractionProxy";
  InteractionProxy() : Proxy(NAME) {}
};

}  // namespace kesra::interaction

#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::fishing {

/// Holds nothing: the mediator sends the catches itself.
class FishingProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "FishingProxy";

  FishingProxy() : Proxy(NAME) {}
};

}  // namespace kesra::fishing

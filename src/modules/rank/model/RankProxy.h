#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::rank {

/// The lists are not kept: each is asked for when it is shown.
class RankProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "RankProxy";

  RankProxy() : Proxy(NAME) {}
};

}  // namespace kesra::rank

#pragma once

#include <array>
#include <vector>

#include "runtime/mvc/Proxy.h"

namespace kesra::consumerank {

/// The activities of each variant, in the order they are tried.
inline const std::array<std::vector<int>, 3> kVariantActivities{{{170, 175}, {211, 212}, {219}}};

/// The ranking keeps nothing of the server's.
class ConsumeRankProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "ConsumeRankProxy";

  ConsumeRankProxy() : Proxy(NAME) {}
};

}  // namespace kesra::consumerank

#include "sandbox/server/Feature.h"

#include <vector>

namespace sandbox {
namespace {

/// Filled before main() begins, and only read from then on.
std::vector<void (*)(Routes&)>& definedFeatures() {
  static std::vector<void (*)(Routes&)> features;
  return features;
}

}  // namespace

Feature::Feature(void (*addRoutes)(Routes&)) { definedFeatures().push_back(addRoutes); }

Routes Routes::ofAllFeatures() {
  Routes routes;
  for (const auto addRoutes : definedFeatures()) addRoutes(routes);
  return routes;
}

}  // namespace sandbox

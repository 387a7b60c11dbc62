/*
 * Builds, chains and classifies linear recolourings of the four channels.
 */
#include "runtime/display/ColorTransform.h"

namespace rt {

ColorTransform ColorTransform::solid(std::uint32_t color) {
  const auto channel = [color](int shift) { return static_cast<double>(color >> shift & 0xFF); };
  return {0, 0, 0, 1, channel(16), channel(8), channel(0), 0};
}

// The outer multiplier scales the inner offset too: an offset of 100, followed by a multiplier of
// 0.5 and an offset of 10, ends as 60.
ColorTransform ColorTransform::then(const ColorTransform& outer) const {
  return {redMultiplier * outer.redMultiplier,
          greenMultiplier * outer.greenMultiplier,
          blueMultiplier * outer.blueMultiplier,
          alphaMultiplier * outer.alphaMultiplier,
          redOffset * outer.redMultiplier + outer.redOffset,
          greenOffset * outer.greenMultiplier + outer.greenOffset,
          blueOffset * outer.blueMultiplier + outer.blueOffset,
          alphaOffset * outer.alphaMultiplier + outer.alphaOffset};
}

bool ColorTransform::onlyFades() const {
  // Equality with a transform that differs from the default in alphaMultiplier alone proves the
  // other fields neutral.
  return alphaMultiplier <= 1 && *this == ColorTransform{.alphaMultiplier = alphaMultiplier};
}

}  // namespace rt

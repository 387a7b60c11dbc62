#pragma once

#include <cstdint>

namespace rt {

/// Recolours a node: each channel (0..255) becomes channel * multiplier + offset.
struct ColorTransform {
  double redMultiplier = 1;
  double greenMultiplier = 1;
  double blueMultiplier = 1;
  double alphaMultiplier = 1;
  double redOffset = 0;
  double greenOffset = 0;
  double blueOffset = 0;
  double alphaOffset = 0;

  /// Paints everything in one 24-bit colour and keeps the alpha.
  static ColorTransform solid(std::uint32_t color);

  /// This transform followed by `outer`.
  ColorTransform then(const ColorTransform& outer) const;
  /// Whether it does nothing but make things more transparent.
  bool onlyFades() const;
  bool hidesAll() const { return !(alphaMultiplier > 0 || alphaOffset > 0); }

  bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt

#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace rt {

// Filters are plain values, best written with designated fields: GlowFilter{.color = 0xFFFF00}.
// Their distances are stage units, whatever the scale or rotation of the node that wears them.
// `quality` is the number of box-blur passes: 1 is coarse, 3 is close to a Gaussian.

struct BlurFilter {
  double blurX = 4;
  double blurY = 4;
  int quality = 1;

  bool operator==(const BlurFilter&) const = default;
};

struct GlowFilter {
  std::uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;  ///< Cuts the node's own shape out of the result.

  bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
  double distance = 4;
  double angle = 45;  ///< Degrees, clockwise from the x axis.
  std::uint32_t color = 0;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  bool inner = false;
  bool knockout = false;    ///< Cuts the node's own shape out of the result.
  bool hideObject = false;  ///< Shows the shadow alone.

  bool operator==(const DropShadowFilter&) const = default;
};

/// Four rows (red, green, blue, alpha), each of four weights and an offset in 0..255.
struct ColorMatrixFilter {
  std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  /// 0 is grey, 1 changes nothing, more than 1 deepens the colours.
  static ColorMatrixFilter saturation(double amount);

  bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

}  // namespace rt

#pragma once

#include <algorithm>

#include "runtime/display/raster/Surface.h"

namespace rt::raster {

constexpr Pixel kOpaque = 0xFF000000;

inline unsigned alphaOf(Pixel pixel) { return pixel >> 24; }

/// Rounds a level of 0..255 and holds it to that range; NaN gives 0.
inline unsigned toLevel(double level) { return level > 0 ? static_cast<unsigned>(std::min(level, 255.0) + 0.5) : 0; }

/// All four channels times `level` / 255, rounded.
inline Pixel scaled(Pixel pixel, unsigned level) {
  const auto scalePair = [level](Pixel pair) {
    const Pixel product = (pair & 0x00FF00FF) * level + 0x00800080;
    return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
  };
  return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

/// `top` laid over `below`, both premultiplied: each channel of `below` times 256 - alpha over 256, rounded down. That
/// is within one of the exact product with (255 - alpha) / 255, exact where `top` is transparent or opaque, and leaves
/// an opaque `below` opaque; and it takes half the products of the exact rule, which the row loops pay at every pixel
/// they blend. Being rounded down, many faint layers on one pixel come out a little darker than exactly.
inline Pixel over(Pixel top, Pixel below) {
  const Pixel rest = 256 - alphaOf(top);
  return top + ((below & 0x00FF00FF) * rest >> 8 & 0x00FF00FF) + ((below >> 8 & 0x00FF00FF) * rest & 0xFF00FF00);
}

inline Pixel premultiplied(std::uint32_t argb) { return scaled(argb | kOpaque, alphaOf(argb)); }

/// A 24-bit colour at an opacity of 0..1.
inline Pixel toPixel(std::uint32_t color, double alpha) { return scaled(color | kOpaque, toLevel(alpha * 255)); }

inline std::uint32_t unpremultiplied(Pixel pixel) {
  const unsigned alpha = alphaOf(pixel);
  if (alpha == 0 || alpha == 255) {
    return alpha == 0 ? 0 : pixel;
  }
  const auto channel = [&](int shift) {
    return std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255u) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace rt::raster

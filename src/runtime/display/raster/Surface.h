#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/display/PixelBox.h"

namespace rt::raster {

/// Alpha in the top byte, then red, green and blue, each already multiplied by the alpha.
using Pixel = std::uint32_t;

/// A view of pixels that lie at `box` in some larger plane. It owns nothing.
struct Surface {
  Pixel* pixels = nullptr;
  int stride = 0;  ///< Pixels from one row to the next.
  PixelBox box;

  Pixel* at(int x, int y) const { return pixels + std::ptrdiff_t{y - box.top} * stride + (x - box.left); }
  /// The part inside `clip`, at its place in the same plane.
  Surface clipped(const PixelBox& clip) const {
    const PixelBox common = box.intersected(clip);
    return common.empty() ? Surface{} : Surface{at(common.left, common.top), stride, common};
  }
  Surface moved(int dx, int dy) const { return {pixels, stride, box.moved(dx, dy)}; }
};

/// Transparent pixels of its own, for intermediate results.
class Layer {
 public:
  Layer() = default;
  explicit Layer(const PixelBox& box) : box_(box), pixels_(static_cast<std::size_t>(box.area())) {}

  Surface surface() { return {pixels_.data(), box_.width(), box_}; }

 private:
  PixelBox box_;
  std::vector<Pixel> pixels_;
};

}  // namespace rt::raster

#pragma once

#include <span>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filter.h"
#include "runtime/display/raster/Surface.h"

/// Colour transforms and filters, applied to pixels in place.
namespace rt::raster {

/// Turns plain 0xAARRGGBB colours into pixels.
void premultiply(std::span<std::uint32_t> colors);
void makeOpaque(const Surface& surface);

/// Fully transparent pixels stay so.
Pixel recolored(Pixel pixel, const ColorTransform& colors);
void recolor(const Surface& surface, const ColorTransform& colors);

/// How far filters carry a pixel sideways and up or down.
struct Reach {
  int x = 0;
  int y = 0;
};

/// `scale` is the number of pixels to one unit of the filters' distances.
Reach reachOf(const Filters& filters, double scale);
/// The surface needs a transparent border as wide as the filters' reach.
void applyFilters(const Surface& surface, const Filters& filters, double scale);

}  // namespace rt::raster

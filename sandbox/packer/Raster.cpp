/*
 * Renders SVG through librsvg and cairo into an array of pixels, measures and copies parts of it,
 * and encodes it with libpng. Pixels stay premultiplied, as cairo writes them, until png()
 * converts a copy, so a raster can still be measured or pasted from afterwards.
 */
#include "sandbox/packer/Raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

[[noreturn]] void throwSvgError(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(std::string("bad SVG: ") + owned->message);
}

uint32_t withoutPremultiplication(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  // Half of alpha is added to round to the nearest value: a red of 64 at alpha 128 gives (16320 +
  // 64) / 128 = 128.
  const auto channel = [&](int shift) { return (((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Raster::Raster(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {}

Raster Raster::fromSvg(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!document) throwSvgError(error);

  // Cairo draws straight into the raster's own pixels, which start transparent, so they must
  // outlive the surface and the context declared after them.
  Raster raster(width, height);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels_.data()), CAIRO_FORMAT_ARGB32,
                                          width, height, width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) throwSvgError(error);
  cairo_surface_flush(surface.get());
  return raster;
}

Area Raster::visibleArea() const {
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (pixels_[indexOf(x, y)] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // Nothing visible leaves right at -1; one pixel in the corner then stands for the picture.
  if (right < 0) return {0, 0, 1, 1};
  return {left, top, right - left + 1, bottom - top + 1};
}

// Overwrites rather than blends, transparent pixels included. The caller keeps both areas within
// their rasters.
void Raster::paste(const Raster& source, const Area& from, int x, int y) {
  for (int row = 0; row < from.height; ++row) {
    std::copy_n(&source.pixels_[source.indexOf(from.x, from.y + row)], from.width, &pixels_[indexOf(x, y + row)]);
  }
}

std::string Raster::png() const {
  std::vector<uint32_t> straight(pixels_.size());
  std::ranges::transform(pixels_, straight.begin(), withoutPremultiplication);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width_);
  image.height = png_uint_32(height_);
  // A 32-bit ARGB number lies in memory as B, G, R, A on a little-endian machine.
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for the buffer; the write sets size to the bytes used, and resize() cuts off
  // the rest.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace sandbox

/*
 * Holds pixels and hands the work on them to the raster functions and `Painter`, through surfaces
 * that view the buffer. Changes to a finished bitmap pass through `editSurface`, `editPixels` or
 * `dispose`, which tell `BitmapUse` and drop the cached layout. Colours are brought into the
 * stored form on the way in and back to plain form by `getPixel32`.
 */
#include "runtime/display/Bitmap.h"

#include <fmt/format.h>

#include "runtime/display/BitmapUse.h"
#include "runtime/display/Node.h"
#include "runtime/display/Painter.h"
#include "runtime/display/raster/Blit.h"
#include "runtime/display/raster/Effects.h"
#include "runtime/display/raster/PixelMath.h"
#include "runtime/display/raster/RowRuns.h"

namespace rt {
namespace {

std::size_t checkedPixelCount(int width, int height) {
  // The sides are checked before the product, which therefore stays within 2^28 and cannot
  // overflow an int. 16384 x 4096 is exactly the most allowed; a side of 0 is accepted.
  if (std::min(width, height) < 0 || std::max(width, height) > Bitmap::kLongestSide ||
      width * height > Bitmap::kMostPixels) {
    throw RangeError(fmt::format("a bitmap cannot be {} x {}", width, height));
  }
  return static_cast<std::size_t>(width) * height;
}

}  // namespace

Bitmap::Bitmap(int width, int height, bool transparent, std::uint32_t argb)
    : width_(width),
      height_(height),
      transparent_(transparent),
      pixels_(checkedPixelCount(width, height), storedForm(argb)) {}

Bitmap::Bitmap(int width, int height, std::vector<std::uint32_t> premultiplied, bool transparent)
    : width_(width), height_(height), transparent_(transparent), pixels_(std::move(premultiplied)) {
  if (pixels_.size() != checkedPixelCount(width, height)) {
    throw RangeError(fmt::format("{} pixels do not fill a bitmap of {} x {}", pixels_.size(), width, height));
  }
  keepOpaque(surface());
}

// Defined here because the header only declares `RowRuns`, and destroying `rowRuns_` needs the
// whole type.
Bitmap::~Bitmap() = default;

Ref<Bitmap> Bitmap::fromArgb(int width, int height, std::vector<std::uint32_t> argb, bool transparent) {
  if (transparent) {
    raster::premultiply(argb);
  }
  return make<Bitmap>(width, height, std::move(argb), transparent);
}

Rect Bitmap::rect() const { return toRect({0, 0, width_, height_}); }

std::span<std::uint32_t> Bitmap::editPixels() {
  BitmapUse::redrawUsersOf(*this);
  forgetLayout();
  return pixels_;
}

// After a change, the first call only sets the flag and returns null; the second builds the table
// and later ones reuse it. An opaque bitmap never gets one.
const raster::RowRuns* Bitmap::rowRuns() const {
  // A picture whose pixels change at every showing would only pay for the table.
  if (!rowRuns_ && transparent_ && std::exchange(shownUnchanged_, true)) {
    rowRuns_ = std::make_unique<raster::RowRuns>(surface());
  }
  return rowRuns_.get();
}

PixelBox Bitmap::visibleBox() const {
  if (!visibleBox_) visibleBox_ = transparent_ ? raster::visibleBox(surface()) : surface().box;
  return *visibleBox_;
}

std::uint32_t Bitmap::getPixel32(int x, int y) const {
  const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
  return inside ? raster::unpremultiplied(*surface().at(x, y)) : 0;
}

void Bitmap::setPixel32(int x, int y, std::uint32_t argb) {
  fillRect({static_cast<double>(x), static_cast<double>(y), 1, 1}, argb);
}

void Bitmap::fillRect(const Rect& area, std::uint32_t argb) { raster::fill(editSurface(area), storedForm(argb)); }

void Bitmap::applyColorTransform(const Rect& area, const ColorTransform& colors) {
  const raster::Surface part = editSurface(area);
  raster::recolor(part, colors);
  // The transform may have altered the alpha, so an opaque bitmap is restored over the same part.
  keepOpaque(part);
}

void Bitmap::copyPixels(const Ref<Bitmap>& source, const Rect& area, const Point& place, bool mergeAlpha) {
  // Copying within one bitmap reads from a clone, since overlapping areas would otherwise be read
  // after being overwritten.
  const Ref<Bitmap> from = source.get() == this ? clone() : source;
  const PixelBox box = snappedBox(area);
  // Clipped first, then moved by the difference of the corners, so a cut-off edge leaves a gap
  // instead of shifting the picture: with `area` starting at -5 and `place` at 0, source column 0
  // lands in column 5.
  const raster::Surface part =
      from->surface().clipped(box).moved(snapped(place.x) - box.left, snapped(place.y) - box.top);
  // An opaque target blends even without `mergeAlpha`, as an exact copy would bring in translucent
  // pixels.
  if (mergeAlpha || !transparent_) {
    raster::blend(editSurface({}), part);
  } else {
    raster::copy(editSurface({}), part);
  }
}

void Bitmap::draw(const Ref<Node>& source, const Matrix& matrix, const ColorTransform& colors,
                  const std::optional<Rect>& clip) {
  const Rect window = source->scrollRect().value_or(Rect{});
  // Moves the corner of the scrolled window to the origin before `matrix` applies: with a window
  // at (100, 0), the point (100, 0) is drawn where `matrix` puts (0, 0).
  const Transform transform = Transform::of(Matrix::translation(-window.x, -window.y).then(matrix));
  const raster::Surface target = editSurface(clip);
  Painter(target, {target.box}).paint(*source, transform, colors);
}

void Bitmap::drawBitmap(const Ref<Bitmap>& source, const Matrix& matrix, const ColorTransform& colors,
                        const std::optional<Rect>& clip, bool smoothing) {
  const Ref<Bitmap> from = source.get() == this ? clone() : source;
  raster::drawImage(editSurface(clip), from->surface(), Transform::of(matrix), colors, smoothing);
}

Ref<Bitmap> Bitmap::clone() const { return make<Bitmap>(width_, height_, pixels_, transparent_); }

void Bitmap::dispose() {
  BitmapUse::redrawUsersOf(*this);
  forgetLayout();
  // Assigning a new vector gives the memory back, whereas `clear` would keep the capacity.
  pixels_ = std::vector<std::uint32_t>();
  width_ = height_ = 0;
  disposed_ = true;
}

// Gives a writable view even of a const bitmap and tells nobody, so code that changes a shown
// bitmap takes its surface from `editSurface`.
raster::Surface Bitmap::surface() const {
  return {const_cast<std::uint32_t*>(pixels_.data()), width_, {0, 0, width_, height_}};
}

raster::Surface Bitmap::editSurface(const std::optional<Rect>& area) {
  BitmapUse::redrawUsersOf(*this);
  forgetLayout();
  return area ? surface().clipped(snappedBox(*area)) : surface();
}

std::uint32_t Bitmap::storedForm(std::uint32_t argb) const {
  return transparent_ ? raster::premultiplied(argb) : argb | raster::kOpaque;
}

void Bitmap::forgetLayout() {
  visibleBox_.reset();
  rowRuns_.reset();
  shownUnchanged_ = false;
}

void Bitmap::keepOpaque(const raster::Surface& part) const {
  if (!transparent_) {
    raster::makeOpaque(part);
  }
}

}  // namespace rt

/*
 * Keeps an untouched copy of the pixels as the source and renders what is shown from it, so
 * repeated resizing does not add up losses. With a grid, size changes end in `resizeBitmap`, which
 * draws nine cells at the target size; without one, the picture's own scaling is used. `showOwn`
 * swaps in new bitmaps and disposes the ones this node made before.
 */
#include "engine/display/DelScaleBitmap.h"

#include <algorithm>
#include <array>

namespace kesra {
namespace {

/// The four cuts that part one side of a picture into its three bands.
using BandCuts = std::array<double, 4>;

// The outer bands keep their size and the middle takes the rest: cuts 0, 10, 90, 100 at length 200
// become 0, 10, 190, 200.
BandCuts stretchedCuts(const BandCuts& cuts, double length) {
  return {0, cuts[1], length - (cuts[3] - cuts[2]), length};
}

rt::Rect bandCell(const BandCuts& columns, int column, const BandCuts& rows, int row) {
  return rt::Rect::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

}  // namespace

DelScaleBitmap::DelScaleBitmap(const rt::Ref<rt::Bitmap>& pixels, bool smoothing)
    : Picture(pixels, smoothing), source_(pixels->clone()) {}

void DelScaleBitmap::setBitmap(rt::Ref<rt::Bitmap> pixels) {
  // Null only empties the display; the source and the grid stay for a later resize.
  if (!pixels) {
    showOwn(nullptr);
    return;
  }
  source_ = pixels->clone();
  if (grid_ && fitsSource(*grid_)) {
    setSize(source_->width(), source_->height());
    return;
  }
  showOwn(source_->clone());
  if (std::exchange(grid_, std::nullopt)) setScale(1);
}

void DelScaleBitmap::setScale9Grid(const std::optional<rt::Rect>& grid) {
  if (grid == grid_) return;
  if (grid && !fitsSource(*grid)) throw rt::Error("#001 - The _scale9Grid does not match the original BitmapData");

  // Read before the redraw, which replaces the bitmap and resets the scale.
  const rt::Size shown{width(), height()};
  grid_ = grid;
  if (grid_) {
    resizeBitmap(shown.width, shown.height);
  } else {
    showOwn(source_->clone());
    setSize(shown.width, shown.height);
  }
}

bool DelScaleBitmap::fitsSource(const rt::Rect& grid) const {
  return grid.right() <= source_->width() && grid.bottom() <= source_->height();
}

void DelScaleBitmap::setSize(double width, double height) {
  if (source_->isDisposed()) return;
  if (grid_) {
    // The least size is the two borders together: a source 100 wide with a grid 80 wide stops at
    // 20.
    resizeBitmap(std::max(width, source_->width() - grid_->width), std::max(height, source_->height() - grid_->height));
  } else {
    Picture::setWidth(width);
    Picture::setHeight(height);
  }
}

void DelScaleBitmap::setWidth(double width) {
  if (width != this->width()) setSize(width, height());
}

void DelScaleBitmap::setHeight(double height) {
  if (height != this->height()) setSize(width(), height);
}

void DelScaleBitmap::resizeBitmap(double width, double height) {
  const rt::Rect whole = source_->rect();
  const BandCuts columns{0, grid_->x, grid_->right(), whole.width};
  const BandCuts rows{0, grid_->y, grid_->bottom(), whole.height};

  auto resized = rt::make<rt::Bitmap>(rt::toInt(width), rt::toInt(height));
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      const rt::Rect from = bandCell(columns, column, rows, row);
      const rt::Rect to = bandCell(stretchedCuts(columns, width), column, stretchedCuts(rows, height), row);
      // A grid flush with an edge gives an empty band, which would mean a division by zero below.
      if (from.isEmpty() || to.isEmpty()) continue;
      const double a = to.width / from.width;
      const double d = to.height / from.height;
      // The offset makes the cell's left edge land on its target: for 10 to 90 stretched to 10 to
      // 190, the scale is 2.25 and the offset 10 - 22.5 = -12.5. Clipping to the target cell keeps
      // the rest of the source out.
      resized->drawBitmap(source_, {a, 0, 0, d, to.x - from.x * a, to.y - from.y * d}, {}, to, smoothing());
    }
  }
  showOwn(resized);
  setScale(1);
}

void DelScaleBitmap::showOwn(const rt::Ref<rt::Bitmap>& pixels) {
  Picture::setBitmap(pixels);
  // The former bitmap is disposed only after the new one is on display.
  if (const auto former = std::exchange(own_, pixels)) former->dispose();
}

rt::Ref<DelScaleBitmap> DelScaleBitmap::clone() const {
  auto copy = rt::make<DelScaleBitmap>(source_->clone());
  if (source_->isDisposed()) return copy;
  copy->setScale9Grid(grid_);
  copy->setSize(width(), height());
  return copy;
}

void DelScaleBitmap::dispose() {
  source_->dispose();
  if (own_) own_->dispose();
}

}  // namespace kesra

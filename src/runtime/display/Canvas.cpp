#include "runtime/display/Canvas.h"

#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Vectors.h"
#include "runtime/display/raster/Blit.h"
#include "runtime/display/raster/Effects.h"
#include "runtime/display/raster/PixelMath.h"

namespace rt {

double Canvas::scale() const {
  return std::max(std::hypot(transform_.a, transform_.b), std::hypot(transform_.c, transform_.d));
}

void Canvas::drawBitmap(const Bitmap& bitmap, const Rect& source, const Rect& place, bool smooth) {
  if (options_.asMask) {
    fillRect(place, 0);
    return;
  }
  const PixelBox box = snappedBox(source);
  raster::Surface image = bitmap.surface().clipped(box).moved(-box.left, -box.top);
  if (image.box.empty()) {
    return;
  }
  const Transform placement =
      Transform{place.width / box.width(), 0, 0, place.height / box.height(), place.x, place.y}.then(transform_);
  // Only a picture laid upright at its own size, and faded at most, is noted; anything else is painted at each strip.
  const bool atOwnSize = placement.isUpright() && std::abs(placement.a) == 1 && placement.d == 1;
  if (lays_ && !(atOwnSize && colors_.onlyFades())) {
    recordedAll_ = false;
    return;
  }
  // Laid at its own size, a picture's transparent parts add nothing and need not be read: once it has been shown
  // unchanged its rows are laid run by run, and until then only the box around its pixels is read.
  raster::RunsView runs;
  if (atOwnSize) {
    runs = {bitmap.rowRuns(), box.left, box.top};
    if (!runs.table && colors_.onlyFades()) image = image.clipped(bitmap.visibleBox().moved(-box.left, -box.top));
    if (image.box.empty()) return;
  }
  // An opaque picture laid upright at its own size, unmirrored and unfaded, replaces what lies beneath it.
  if (!bitmap.transparent() && placement.isUpright() && placement.a == 1 && placement.d == 1 &&
      colors_ == ColorTransform{}) {
    const PixelBox placed = snappedBox(placement.map(toRect(image.box)));
    if (placed.width() == image.box.width() && placed.height() == image.box.height()) {
      const raster::Surface pixels{image.pixels, image.stride, placed};
      if (lays_) {
        lays_->push_back({pixels, {}, 255, false, true});
        return;
      }
      raster::copy(target_, pixels);
      return;
    }
  }
  // At a density such as 1.5, unsmoothed pixels would come out in unequal sizes.
  const bool unevenPixels = options_.pixelRatio != std::floor(options_.pixelRatio);
  if (lays_) {
    note(raster::layOf(image, placement, colors_, runs));
    return;
  }
  raster::drawImage(target_, image, placement, colors_, smooth || unevenPixels, runs);
}

void Canvas::note(const std::optional<raster::Lay>& lay) {
  if (lay) {
    lays_->push_back(*lay);
  } else {
    recordedAll_ = false;
  }
}

void Canvas::fillRect(const Rect& area, std::uint32_t color, double alpha) {
  if (lays_) {
    recordedAll_ = false;
    return;
  }
  raster::Pixel pixel = options_.asMask ? raster::kOpaque : raster::recolored(raster::toPixel(color, alpha), colors_);
  if (transform_.isUpright()) {
    raster::blendColor(target_.clipped(snappedBox(transform_.map(area))), pixel);
    return;
  }
  const Transform placement{area.width, 0, 0, area.height, area.x, area.y};
  raster::drawImage(target_, {&pixel, 1, {0, 0, 1, 1}}, placement.then(transform_), {}, false);
}

void Canvas::drawGraphics(const Graphics& graphics) {
  if (lays_) {
    recordedAll_ = false;
    return;
  }
  for (const Figure& figure : graphics.figures()) {
    if (figure.bounds) {
      drawFigure(figure);
    }
  }
}

void Canvas::drawFigure(const Figure& figure) {
  const Paint opaque = SolidPaint{};
  const Paint& paint = options_.asMask ? opaque : figure.paint;
  const auto* solid = std::get_if<SolidPaint>(&paint);
  const auto* picture = std::get_if<BitmapPaint>(&paint);
  if ((solid && solid->alpha <= 0) || (picture && !picture->use->bitmap())) {
    return;
  }
  const bool isBox = figure.isRectangle && transform_.isUpright();
  if (isBox && solid) {
    fillRect(*figure.bounds, solid->color, solid->alpha);
    return;
  }
  if (isBox && picture && drawAsPicture(*picture, *figure.bounds)) {
    return;
  }
  const Rect area = transform_.map(*figure.bounds);
  const PixelBox box = target_.box.intersected(isBox ? snappedBox(area) : enclosingBox(area).grown(1, 1));
  if (!box.empty()) {
    raster::Layer layer(box);
    const raster::Surface image = picture ? picture->use->bitmap()->surface() : raster::Surface{};
    rasterizeFigure(layer.surface(), figure, paint, image, transform_);
    raster::blend(target_, layer.surface(), colors_);
  }
}

/// A rectangle that shows whole pixels of its bitmap once is just a picture: a slice of a frame.
bool Canvas::drawAsPicture(const BitmapPaint& paint, const Rect& area) {
  const auto toImage = Transform::of(paint.matrix).inverse();
  if (!toImage || !toImage->isUpright() || toImage->a < 0 || toImage->d < 0) {
    return false;
  }
  const Bitmap& bitmap = *paint.use->bitmap();
  const Rect source = toImage->map(area);
  const PixelBox box = snappedBox(source);
  if (box != enclosingBox(source) || !bitmap.surface().box.contains(box)) {
    return false;
  }
  drawBitmap(bitmap, source, area, paint.smooth);
  return true;
}

}  // namespace rt

/*
 * Shows a bitmap, or part of one, through the drawing and measuring hooks of a node. Every hook
 * starts from region(), which is empty without a live bitmap, so such a picture has no bounds and
 * draws nothing. Changes of bitmap or region go through showPixels(), which reports them with
 * contentChanged() only when something differs.
 */
#include "runtime/display/Picture.h"

#include "runtime/display/Canvas.h"

namespace rt {

Picture::Picture(Ref<Bitmap> bitmap, bool smoothing) : smoothing_(smoothing) { use_.reset(std::move(bitmap)); }

void Picture::setBitmap(Ref<Bitmap> bitmap) { showPixels(std::move(bitmap), std::nullopt); }

void Picture::showRegion(Ref<Bitmap> bitmap, const Rect& region) { showPixels(std::move(bitmap), region); }

void Picture::showPixels(Ref<Bitmap> bitmap, const std::optional<Rect>& region) {
  if (bitmap == use_.bitmap() && region == region_) return;
  use_.reset(std::move(bitmap));
  region_ = region;
  contentChanged();
}

Rect Picture::region() const {
  if (!bitmap() || bitmap()->isDisposed()) return {};
  return region_ ? *region_ : bitmap()->rect();
}

void Picture::setSmoothing(bool smoothing) {
  if (std::exchange(smoothing_, smoothing) != smoothing) contentChanged();
}

std::optional<Rect> Picture::ownBounds() const {
  const Rect shown = region();
  if (shown.isEmpty()) return std::nullopt;
  return Rect{0, 0, shown.width, shown.height};
}

std::optional<Rect> Picture::ownInkBounds() const {
  const Rect shown = region();
  if (shown.isEmpty()) return std::nullopt;
  // A smoothed pixel takes some of its neighbours' colours.
  const Rect ink = toRect(bitmap()->visibleBox().grown(1, 1)).intersection(shown);
  if (ink.isEmpty()) return std::nullopt;
  return Rect{ink.x - shown.x, ink.y - shown.y, ink.width, ink.height};
}

std::optional<Rect> Picture::ownOpaqueBox() const {
  const Rect shown = region();
  if (shown.isEmpty() || bitmap()->transparent()) return std::nullopt;
  const PixelBox box = snappedBox(shown);
  // A region from 0 to 120 of a bitmap 100 wide is refused, as no pixels are there to hide what
  // lies beneath.
  if (box != enclosingBox(shown) || !PixelBox{0, 0, bitmap()->width(), bitmap()->height()}.contains(box)) {
    return std::nullopt;
  }
  return Rect{0, 0, shown.width, shown.height};
}

void Picture::paintOwn(Canvas& canvas) {
  const Rect shown = region();
  if (!shown.isEmpty()) canvas.drawBitmap(*bitmap(), shown, {0, 0, shown.width, shown.height}, smoothing_);
}

}  // namespace rt

/*
 * Draws or copies pixels into newly made bitmaps. The flips, quarter turns and scaling differ only
 * in the size and matrix they hand to one shared helper. Sources are left as they are, except by
 * the filter method, which takes its source over.
 */
#include "engine/utils/BitmapDataUtil.h"

#include "runtime/core/Value.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"

namespace kesra {
namespace {

// The matrix must bring the picture back into the area from 0, 0 to width, height, because what
// falls outside the copy is lost.
rt::Ref<rt::Bitmap> transformedCopy(const rt::Ref<rt::Bitmap>& source, double width, double height,
                                    const rt::Matrix& matrix) {
  auto copy = rt::make<rt::Bitmap>(rt::toInt(width), rt::toInt(height));
  copy->drawBitmap(source, matrix);
  return copy;
}

}  // namespace

rt::Ref<rt::Bitmap> BitmapDataUtil::snapshot(const rt::Ref<rt::Node>& node, rt::Size size) {
  const auto pixels = rt::make<rt::Bitmap>(rt::toInt(size.width), rt::toInt(size.height));
  pixels->draw(node);
  return pixels;
}

rt::Ref<rt::Bitmap> BitmapDataUtil::clone(const rt::Ref<rt::Bitmap>& source) {
  const auto pixels = source->pixels();
  // The pixels are copied into a vector of their own, so later changes to one bitmap do not show
  // in the other.
  return rt::make<rt::Bitmap>(source->width(), source->height(), std::vector(pixels.begin(), pixels.end()));
}

rt::Ref<rt::Bitmap> BitmapDataUtil::cloneNewBdUserFilter(const rt::Ref<rt::Bitmap>& source,
                                                         const rt::Filters& filters) {
  // The caller gets the same object back, still alive, so disposing the source afterwards would
  // dispose the result too.
  if (filters.empty()) return source;
  auto picture = rt::make<rt::Picture>(source);
  picture->setFilters(filters);
  auto filtered = rt::make<rt::Bitmap>(source->width(), source->height());
  filtered->draw(picture);
  // Only now, since the picture draws from the source.
  source->dispose();
  return filtered;
}

rt::Ref<rt::Bitmap> BitmapDataUtil::horFlip(const rt::Ref<rt::Bitmap>& source) {
  const auto [width, height] = source->rect().size();
  // Negating x moves the picture left of the origin, and adding the width brings it back: at width
  // 100, the column from 0 to 1 lands on 99 to 100.
  return transformedCopy(source, width, height, {-1, 0, 0, 1, width, 0});
}

rt::Ref<rt::Bitmap> BitmapDataUtil::verFlip(const rt::Ref<rt::Bitmap>& source) {
  const auto [width, height] = source->rect().size();
  return transformedCopy(source, width, height, {1, 0, 0, -1, 0, height});
}

rt::Ref<rt::Bitmap> BitmapDataUtil::scaleLeft(const rt::Ref<rt::Bitmap>& source) {
  const auto [width, height] = source->rect().size();
  // The sides change places. Here x' = y and y' = width - x, so for 100 by 40 the top right corner
  // (100, 0) goes to (0, 0) and the top left to (0, 100).
  return transformedCopy(source, height, width, {0, -1, 1, 0, 0, width});
}

rt::Ref<rt::Bitmap> BitmapDataUtil::scaleRight(const rt::Ref<rt::Bitmap>& source) {
  const auto [width, height] = source->rect().size();
  // Here x' = height - y and y' = x, so for 100 by 40 the top left corner goes to (40, 0), the new
  // top right.
  return transformedCopy(source, height, width, {0, 1, -1, 0, height, 0});
}

rt::Ref<rt::Bitmap> BitmapDataUtil::scaleXY(const rt::Ref<rt::Bitmap>& source, double scaleX, double scaleY) {
  // A width of 15 at scale 0.5 gives 7.5 and so 7 pixels, while the matrix keeps the exact scale.
  return transformedCopy(source, source->width() * scaleX, source->height() * scaleY,
                         rt::Matrix::scaling(scaleX, scaleY));
}

}  // namespace kesra

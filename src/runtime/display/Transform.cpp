/*
 * Does the arithmetic that takes points and rectangles from a node to the screen and from there to
 * whole pixels. Transforms are chained with then(), undone with inverse() and applied with map();
 * affine and upright ones take shorter paths. The step to pixels ends in floorPixel(), so that one
 * slack and one range hold for both kinds of box.
 */
#include "runtime/display/Transform.h"

#include <cmath>

namespace rt {
namespace {

// Boxes reaching from one limit to the other are 2^25 wide, which still fits an int.
constexpr double kFarthestPixel = 1 << 24;
/// Absorbs rounding errors, so that edges which should meet fall on the same pixel.
constexpr double kPixelSlack = 1e-6;
/// Points nearer to the eye than this are mapped as if they were this near.
constexpr double kNearestDivisor = 1e-3;

// The negated test also catches NaN, which would be undefined to cast, and sends it to the lower
// limit. With the slack, 2.9999999 gives 3 and not 2.
int floorPixel(double coordinate) {
  if (!(coordinate > -kFarthestPixel)) {
    return static_cast<int>(-kFarthestPixel);
  }
  return static_cast<int>(std::floor(std::min(coordinate, kFarthestPixel) + kPixelSlack));
}

}  // namespace

Transform Transform::of(const Matrix& matrix) { return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}; }

Matrix Transform::matrix() const { return {a, b, c, d, tx, ty}; }

// The product of `o` and this one, in that order: scaling by 2 and then moving by 10 takes x = 3
// to 16.
Transform Transform::then(const Transform& o) const {
  if (isAffine() && o.isAffine()) {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
  }
  return {o.a * a + o.c * b + o.tx * wx,  o.b * a + o.d * b + o.ty * wx,  o.a * c + o.c * d + o.tx * wy,
          o.b * c + o.d * d + o.ty * wy,  o.a * tx + o.c * ty + o.tx * w, o.b * tx + o.d * ty + o.ty * w,
          o.wx * a + o.wy * b + o.w * wx, o.wx * c + o.wy * d + o.w * wy, o.wx * tx + o.wy * ty + o.w * w};
}

std::optional<Transform> Transform::inverse() const {
  const double det = a * (d * w - ty * wy) - c * (b * w - ty * wx) + tx * (b * wy - d * wx);
  // Turns away zero, infinity and NaN, and also values so small that dividing by them would lose
  // precision or overflow.
  if (!std::isnormal(det)) {
    return std::nullopt;
  }
  // The cofactors over the determinant. An affine transform gets its last 1 outright, since
  // isAffine() compares exactly.
  return Transform{(d * w - ty * wy) / det, (ty * wx - b * w) / det, (tx * wy - c * w) / det,
                   (a * w - tx * wx) / det, (c * ty - tx * d) / det, (tx * b - a * ty) / det,
                   (b * wy - d * wx) / det, (c * wx - a * wy) / det, isAffine() ? 1 : (a * d - c * b) / det};
}

// With wx = 0.01, w = 1 and the rest plain, x = 100 is divided by 2 and lands on 50. The lower
// bound keeps points at or behind the eye from dividing by zero or changing sides.
Point Transform::map(const Point& point) const {
  const double divisor = std::max(wx * point.x + wy * point.y + w, kNearestDivisor);
  return {(a * point.x + c * point.y + tx) / divisor, (b * point.x + d * point.y + ty) / divisor};
}

Rect Transform::map(const Rect& rect) const {
  const double right = rect.x + rect.width;
  const double bottom = rect.y + rect.height;
  // A negative scale swaps the edges: with a = -1, x = 10 and width 20 become x = -30 and width
  // 20.
  if (isUpright()) {
    return {std::min(a * rect.x, a * right) + tx, std::min(d * rect.y, d * bottom) + ty, std::abs(a * rect.width),
            std::abs(d * rect.height)};
  }
  Point low = map(Point{rect.x, rect.y});
  Point high = low;
  for (const Point& corner : {Point{right, rect.y}, Point{rect.x, bottom}, Point{right, bottom}}) {
    const Point mapped = map(corner);
    low = {std::min(low.x, mapped.x), std::min(low.y, mapped.y)};
    high = {std::max(high.x, mapped.x), std::max(high.y, mapped.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Rect> united(const std::optional<Rect>& first, const std::optional<Rect>& second) {
  if (!first || !second) {
    return first ? first : second;
  }
  const double left = std::min(first->x, second->x);
  const double top = std::min(first->y, second->y);
  return Rect{left, top, std::max(first->x + first->width, second->x + second->width) - left,
              std::max(first->y + first->height, second->y + second->height) - top};
}

Rect toRect(const PixelBox& box) {
  const auto real = [](int value) { return static_cast<double>(value); };
  return {real(box.left), real(box.top), real(box.width()), real(box.height())};
}

PixelBox enclosingBox(const Rect& rect) {
  if (!(rect.width > 0 && rect.height > 0)) {
    return {};
  }
  // Negating before and after turns the floor into a ceiling, so 1.2 to 3.2 gives 1 to 4. The
  // slack draws both edges inwards, and a right edge at 3.0000001 stays 3.
  return {floorPixel(rect.x), floorPixel(rect.y), -floorPixel(-rect.x - rect.width),
          -floorPixel(-rect.y - rect.height)};
}

// Edges are rounded, not sizes: 0.4 to 1.6 becomes 0 to 2, while 1.1 to 1.4 becomes empty.
PixelBox snappedBox(const Rect& rect) {
  return {snapped(rect.x), snapped(rect.y), snapped(rect.x + rect.width), snapped(rect.y + rect.height)};
}

int snapped(double coordinate) { return floorPixel(coordinate + 0.5); }

}  // namespace rt

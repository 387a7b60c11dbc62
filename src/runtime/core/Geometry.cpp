/*
 * Works out rectangle and affine matrix results without changing the operands. Rectangles are
 * combined edge by edge and rebuilt with `fromEdges`, so an empty operand or result needs its own
 * check. Matrices multiply in the order in which they are applied.
 */
#include "runtime/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace rt {

double Point::length() const { return std::sqrt(x * x + y * y); }

bool Rect::contains(const Rect& other) const {
  return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rect Rect::intersection(const Rect& other) const {
  const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
  // Rectangles that lie apart give a negative width or height, and ones that merely touch give
  // zero; both become the all-zero rectangle.
  return common.isEmpty() ? Rect() : common;
}

Rect Rect::united(const Rect& other) const {
  if (other.isEmpty()) return *this;
  if (isEmpty()) return other;
  return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double radians) {
  const double cos = std::cos(radians), sin = std::sin(radians);
  return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
  return {a * next.a + b * next.c,
          a * next.b + b * next.d,
          c * next.a + d * next.c,
          c * next.b + d * next.d,
          tx * next.a + ty * next.c + next.tx,
          tx * next.b + ty * next.d + next.ty};
}

Matrix Matrix::inverted() const {
  const double det = determinant();
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// A side vector moves the left or top edge only where it is negative. A quarter turn of a 4 by 2
// rectangle gives across (0, 4) and down (-2, 0): x drops by 2 and the size becomes 2 by 4.
Rect Matrix::apply(const Rect& rect) const {
  const Point origin = apply(rect.topLeft());
  const Point across{a * rect.width, b * rect.width}, down{c * rect.height, d * rect.height};
  return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

}  // namespace rt

#pragma once

#include <optional>

#include "runtime/core/Geometry.h"
#include "runtime/display/PixelBox.h"

namespace rt {

/// A Matrix that can also foreshorten: what it gives is divided by wx * x + wy * y + w.
/// That is all it takes to show a flat node turned away under perspective.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  double wx = 0, wy = 0, w = 1;

  static Transform of(const Matrix& matrix);
  static Transform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  /// Drops the foreshortening.
  Matrix matrix() const;

  bool isAffine() const { return wx == 0 && wy == 0 && w == 1; }
  /// Whether upright rectangles stay upright rectangles.
  bool isUpright() const { return isAffine() && b == 0 && c == 0; }

  /// This transform followed by `outer`.
  Transform then(const Transform& outer) const;
  /// None when the transform flattens the plane or holds a NaN.
  std::optional<Transform> inverse() const;

  Point map(const Point& point) const;
  /// The upright box around the mapped rectangle.
  Rect map(const Rect& rect) const;

  bool operator==(const Transform&) const = default;
};

/// The box around both. Unlike none, a rectangle without area still has a place.
std::optional<Rect> united(const std::optional<Rect>& first, const std::optional<Rect>& second);

Rect toRect(const PixelBox& box);
/// Every pixel that the rectangle touches.
PixelBox enclosingBox(const Rect& rect);
/// The rectangle with each edge at the nearest pixel edge, so that neighbours leave no seam.
PixelBox snappedBox(const Rect& rect);
/// The nearest whole pixel, halves going up, held to a range in which boxes cannot overflow.
int snapped(double coordinate);

}  // namespace rt

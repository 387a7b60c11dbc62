#pragma once

namespace rt {

struct Point {
  double x = 0, y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
  double length() const;
};

inline double distance(Point a, Point b) { return (a - b).length(); }

struct Size {
  double width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  static Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point topLeft() const { return {x, y}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  Size size() const { return {width, height}; }
  bool isEmpty() const { return !(width > 0 && height > 0); }
  bool operator==(const Rect&) const = default;

  /// The right and bottom edges lie outside.
  bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
  bool contains(const Rect& other) const;
  bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
  /// All zero when the two do not meet.
  Rect intersection(const Rect& other) const;
  /// An empty rectangle adds nothing.
  Rect united(const Rect& other) const;
  Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
  Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(double radians);

  /// This transform followed by `next`.
  Matrix then(const Matrix& next) const;
  Matrix translated(double dx, double dy) const { return {a, b, c, d, tx + dx, ty + dy}; }
  Matrix scaled(double sx, double sy) const { return then(scaling(sx, sy)); }
  Matrix rotated(double radians) const { return then(rotation(radians)); }
  double determinant() const { return a * d - b * c; }
  /// A transform that flattens has no inverse and gives all zeros.
  Matrix inverted() const;

  Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  /// The bounding box of the transformed rectangle.
  Rect apply(const Rect& rect) const;
  bool operator==(const Matrix&) const = default;
};

}  // namespace rt

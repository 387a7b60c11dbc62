#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/display/BitmapUse.h"

namespace rt {

struct SolidPaint {
  std::uint32_t color = 0;
  double alpha = 1;
};

struct GradientStop {
  std::uint32_t color = 0;
  double alpha = 1;
  double ratio = 0;  ///< The place along the gradient, 0..255.
};

/// Colours that change along the line from `from` to `to` and hold beyond its ends.
struct Gradient {
  std::vector<GradientStop> stops;
  Point from;
  Point to;

  /// Across `box`: left to right for an angle of 0, top to bottom for pi / 2.
  static Gradient across(const Rect& box, double radians, std::vector<GradientStop> stops);
};

struct BitmapPaint {
  std::shared_ptr<BitmapUse> use;
  Matrix matrix;  ///< From the bitmap's pixels to the drawing.
  bool repeat = true;
  bool smooth = false;
};

using Paint = std::variant<SolidPaint, Gradient, BitmapPaint>;

struct PathStep {
  enum class Kind { Move, Line, Curve };

  Kind kind = Kind::Move;
  Point to;
  Point control1 = {};
  Point control2 = {};
};

/// One path of a drawing, either filled (even-odd) or stroked (round ends and corners).
struct Figure {
  Paint paint;
  std::optional<double> thickness = {};  ///< None for a fill.
  std::vector<PathStep> path = {};
  std::optional<Rect> bounds = {};  ///< Includes the stroke.
  bool isRectangle = false;         ///< A fill of exactly `bounds`, the common and fast case.
};

}  // namespace rt

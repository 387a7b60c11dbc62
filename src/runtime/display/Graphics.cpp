/*
 * Records drawing commands as a list of figures, which are painted in order, and keeps the box
 * around them all. A fill and a stroke can be open at once, and extend() adds each line or curve
 * to both, so one outline is filled and stroked together. They are held as indices into figures_,
 * because adding a figure may move the others in memory. Whatever alters the visible drawing tells
 * the owner through contentChanged().
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Node.h"
#include "runtime/display/Transform.h"
#include "runtime/display/Vectors.h"

namespace rt {
namespace {

/// How far toward the corner the control points of a quarter ellipse lie.
constexpr double kQuarterArcPull = 0.5522847498;

Point between(const Point& from, const Point& to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

}  // namespace

Gradient Gradient::across(const Rect& box, double radians, std::vector<GradientStop> stops) {
  const Point center{box.x + box.width / 2, box.y + box.height / 2};
  // For a box of 100 by 50 at the origin and an angle of 0, the line runs from (0, 25) to (100,
  // 25).
  const Point half{std::cos(radians) * box.width / 2, std::sin(radians) * box.height / 2};
  return {std::move(stops), {center.x - half.x, center.y - half.y}, {center.x + half.x, center.y + half.y}};
}

void Graphics::clear() {
  // Without bounds nothing has been drawn, so there is nothing to redraw.
  if (bounds_) {
    owner_.contentChanged();
  }
  figures_.clear();
  bounds_.reset();
  line_.reset();
  openFill_.reset();
  openStroke_.reset();
  pen_ = outlineStart_ = {};
}

void Graphics::beginFill(std::uint32_t color, double alpha) { startFill(SolidPaint{color, alpha}); }

void Graphics::beginGradientFill(Gradient gradient) { startFill(std::move(gradient)); }

void Graphics::beginBitmapFill(const Ref<Bitmap>& bitmap, const Matrix& matrix, bool repeat, bool smooth) {
  // A BitmapUse cannot be copied, so copies of the paint share one. It stays in the bitmap's chain
  // until the last of them is gone, and redraws the owner when the pixels change.
  auto use = std::make_shared<BitmapUse>(owner_);
  use->reset(bitmap);
  startFill(BitmapPaint{std::move(use), matrix, repeat, smooth});
}

void Graphics::startFill(Paint paint) {
  endFill();
  openFill_ = figures_.size();
  // The next segment then starts a new stroke figure, which comes after this fill and so is
  // painted over it.
  openStroke_.reset();
  outlineStart_ = pen_;
  figures_.push_back({std::move(paint)});
}

void Graphics::endFill() {
  // Closes the outline with a line that an active line style strokes too. An outline already back
  // at its start gets no extra step, so a drawRect() keeps its isRectangle flag.
  if (openFill_ && pen_ != outlineStart_) {
    lineTo(outlineStart_.x, outlineStart_.y);
  }
  openFill_.reset();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  setLine(Line{SolidPaint{color, alpha}, thickness});
}

void Graphics::lineGradientStyle(double thickness, Gradient gradient) { setLine(Line{std::move(gradient), thickness}); }

void Graphics::noLine() { setLine({}); }

void Graphics::setLine(std::optional<Line> line) {
  // A negative or NaN thickness means no line, while 0 is still a line. Strokes already recorded
  // keep their old style.
  line_ = line && line->thickness >= 0 ? std::move(line) : std::nullopt;
  openStroke_.reset();
}

void Graphics::moveTo(double x, double y) {
  if (!std::isfinite(x + y)) {
    return;
  }
  pen_ = outlineStart_ = {x, y};
  for (const auto& open : {openFill_, openStroke_}) {
    // An empty figure needs no step here, since extendFigure() begins its path at pen_.
    if (open && !figures_[*open].path.empty()) {
      figures_[*open].path.push_back({PathStep::Kind::Move, pen_});
    }
  }
}

void Graphics::lineTo(double x, double y) { extend({PathStep::Kind::Line, {x, y}}); }

void Graphics::drawRect(double x, double y, double width, double height) {
  if (!std::isfinite(x + y + width + height)) {
    return;
  }
  const bool startsFill = openFill_ && figures_[*openFill_].path.empty();
  moveTo(x, y);
  lineTo(x + width, y);
  lineTo(x + width, y + height);
  lineTo(x, y + height);
  lineTo(x, y);
  // Set after the lines, since each of them clears the flag. A second shape in the same fill
  // clears it again, and startsFill keeps it from being set anew.
  if (startsFill) {
    figures_[*openFill_].isRectangle = true;
  }
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double radius) {
  // Keeps opposite corners from overlapping: a radius of 8 in a box of 20 by 10 becomes 5, and a
  // negative one becomes 0.
  const double fitting = std::max(std::min({radius, width / 2, height / 2}), 0.0);
  drawRounded({x, y, width, height}, fitting, fitting);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
  // Radii of half the box leave the straight sides between the corners with no length.
  drawRounded({x, y, width, height}, width / 2, height / 2);
}

void Graphics::drawCircle(double centerX, double centerY, double radius) {
  drawEllipse(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
}

void Graphics::drawRounded(const Rect& box, double radiusX, double radiusY) {
  const auto roundCorner = [this](const Point& from, const Point& corner, const Point& to) {
    lineTo(from.x, from.y);
    extend({PathStep::Kind::Curve, to, between(from, corner, kQuarterArcPull), between(to, corner, kQuarterArcPull)});
  };
  const double left = box.x;
  const double top = box.y;
  const double right = box.x + box.width;
  const double bottom = box.y + box.height;
  // Goes clockwise from the left end of the top side, and the last corner ends at that same point.
  moveTo(left + radiusX, top);
  roundCorner({right - radiusX, top}, {right, top}, {right, top + radiusY});
  roundCorner({right, bottom - radiusY}, {right, bottom}, {right - radiusX, bottom});
  roundCorner({left + radiusX, bottom}, {left, bottom}, {left, bottom - radiusY});
  roundCorner({left, top + radiusY}, {left, top}, {left + radiusX, top});
}

void Graphics::extend(const PathStep& step) {
  if (!std::isfinite(step.to.x + step.to.y + step.control1.x + step.control1.y)) {
    return;
  }
  // A stroke figure is made only when there is a segment to draw, so changing styles alone leaves
  // no figures behind.
  if (line_ && !openStroke_) {
    openStroke_ = figures_.size();
    figures_.push_back({line_->paint, line_->thickness});
  }
  for (const auto& open : {openFill_, openStroke_}) {
    if (open) {
      extendFigure(figures_[*open], step);
    }
  }
  // Moves only now, because extendFigure() takes pen_ as the start of the step.
  pen_ = step.to;
  owner_.contentChanged();
}

void Graphics::extendFigure(Figure& figure, const PathStep& step) {
  if (figure.path.empty()) {
    figure.path.push_back({PathStep::Kind::Move, pen_});
  }
  figure.path.push_back(step);
  figure.isRectangle = false;

  // A stroke counts as at least 1 wide, even at thickness 0. At thickness 4, the point (10, 10)
  // covers 8 to 12 both ways.
  const double width = figure.thickness ? std::max(*figure.thickness, 1.0) : 0;
  const auto cover = [&](const Point& point) {
    figure.bounds = united(figure.bounds, Rect{point.x - width / 2, point.y - width / 2, width, width});
  };
  // The only curves are quarter ellipses, which stay within the box of their ends.
  cover(pen_);
  cover(step.to);
  bounds_ = united(bounds_, figure.bounds);
}

bool Graphics::contains(const Point& point) const {
  return std::ranges::any_of(figures_, [&point](const Figure& figure) {
    // The quick box test comes first; a rectangle fills its box exactly, so only other shapes need
    // their path examined.
    return figure.bounds && figure.bounds->contains(point) && (figure.isRectangle || figureContains(figure, point));
  });
}

}  // namespace rt

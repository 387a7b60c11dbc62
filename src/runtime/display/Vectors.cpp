/*
 * Draws vector figures with cairo straight into raster surfaces, and tests whether a point lies on
 * one. Both jobs get their context from cairoContextOn() and their outline from tracePath(), so
 * they share the fill rule and the line style. For drawing, the paint becomes a cairo pattern in
 * the figure's own coordinates, and the order in which matrix, source and path are set decides
 * which coordinates each of them is taken in.
 */
#include "runtime/display/Vectors.h"

#include <cairo.h>

#include <cmath>

namespace rt {
namespace {

using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Wraps the pixels without copying them, so they must outlive the cairo surface. Cairo counts the
// stride in bytes and puts the box's corner at 0, 0.
CairoSurface cairoSurfaceOf(const raster::Surface& surface) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface.pixels), CAIRO_FORMAT_ARGB32,
                                              surface.box.width(), surface.box.height(),
                                              surface.stride * static_cast<int>(sizeof(raster::Pixel))),
          &cairo_surface_destroy};
}

// The context keeps its own reference to the surface, so the temporary handle may go. Under the
// even-odd rule, an area enclosed twice is a hole.
CairoContext cairoContextOn(const raster::Surface& surface) {
  CairoContext context(cairo_create(cairoSurfaceOf(surface).get()), &cairo_destroy);
  cairo_set_fill_rule(context.get(), CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
  return context;
}

// Leaves out wx, wy and w, so no foreshortening reaches cairo.
cairo_matrix_t cairoMatrixOf(const Transform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }

double channelShare(std::uint32_t color, int shift) { return (color >> shift & 0xFF) / 255.0; }

// The unused surface gives the overloads one signature, which the visit in rasterizeFigure()
// relies on.
CairoPattern patternOf(const SolidPaint& paint, const raster::Surface&) {
  return {cairo_pattern_create_rgba(channelShare(paint.color, 16), channelShare(paint.color, 8),
                                    channelShare(paint.color, 0), paint.alpha),
          &cairo_pattern_destroy};
}

CairoPattern patternOf(const Gradient& gradient, const raster::Surface&) {
  CairoPattern pattern(cairo_pattern_create_linear(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y),
                       &cairo_pattern_destroy);
  for (const GradientStop& stop : gradient.stops) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), stop.ratio / 255, channelShare(stop.color, 16),
                                      channelShare(stop.color, 8), channelShare(stop.color, 0), stop.alpha);
  }
  return pattern;
}

CairoPattern patternOf(const BitmapPaint& paint, const raster::Surface& image) {
  // Cairo wants the way from the figure to the image, hence the inverse: a paint matrix that
  // doubles the image looks up x = 10 at 5. Without an inverse or any pixels, the paint is
  // transparent.
  const auto toImage = Transform::of(paint.matrix).inverse();
  if (!toImage || image.box.empty()) {
    return patternOf(SolidPaint{0, 0}, image);
  }
  CairoPattern pattern(cairo_pattern_create_for_surface(cairoSurfaceOf(image).get()), &cairo_pattern_destroy);
  const cairo_matrix_t matrix = cairoMatrixOf(*toImage);
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  cairo_pattern_set_extend(pattern.get(), paint.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern.get(), paint.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  return pattern;
}

void tracePath(cairo_t* context, const Figure& figure) {
  for (const PathStep& step : figure.path) {
    switch (step.kind) {
      case PathStep::Kind::Move:
        cairo_move_to(context, step.to.x, step.to.y);
        break;
      case PathStep::Kind::Line:
        cairo_line_to(context, step.to.x, step.to.y);
        break;
      case PathStep::Kind::Curve:
        cairo_curve_to(context, step.control1.x, step.control1.y, step.control2.x, step.control2.y, step.to.x,
                       step.to.y);
        break;
    }
  }
}

/// Where the figure's origin goes: on a pixel corner, so that edges are sharp and agree with
/// pictures; for a line of odd width on a pixel's middle, for the same reason.
Point sharpOrigin(const Transform& transform, double lineWidth) {
  if (!transform.isUpright()) {
    return {transform.tx, transform.ty};
  }
  const double shift = snapped(lineWidth) % 2 == 1 ? 0.5 : 0;
  return {snapped(transform.tx) + shift, snapped(transform.ty) + shift};
}

}  // namespace

bool figureContains(const Figure& figure, const Point& point) {
  // A context needs some surface, but cairo's hit tests ignore its size, so one pixel will do. No
  // matrix is set: the point is in the figure's coordinates.
  raster::Layer scrap({0, 0, 1, 1});
  const CairoContext context = cairoContextOn(scrap.surface());
  tracePath(context.get(), figure);
  if (!figure.thickness) {
    return cairo_in_fill(context.get(), point.x, point.y);
  }
  // Lines thinner than one unit are tested as if they were one unit wide.
  cairo_set_line_width(context.get(), std::max(*figure.thickness, 1.0));
  return cairo_in_stroke(context.get(), point.x, point.y);
}

void rasterizeFigure(const raster::Surface& target, const Figure& figure, const Paint& paint,
                     const raster::Surface& image, const Transform& transform) {
  // The square root of the change in area, which turning and mirroring leave alone: scales of 2
  // and 8 widen a line by 4.
  const double scale = std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
  const double lineWidth = figure.thickness ? std::max(*figure.thickness * scale, 1.0) : 0;
  const Point origin = sharpOrigin(transform, lineWidth);
  cairo_matrix_t matrix = cairoMatrixOf(transform);
  // Moves from screen pixels to those of the target, whose box need not start at 0.
  matrix.x0 = origin.x - target.box.left;
  matrix.y0 = origin.y - target.box.top;

  const CairoContext context = cairoContextOn(target);
  cairo_set_matrix(context.get(), &matrix);
  const auto pattern = std::visit([&](const auto& kind) { return patternOf(kind, image); }, paint);
  // Cairo ties the pattern to the matrix in force now, so the matrix has to be set first.
  cairo_set_source(context.get(), pattern.get());
  // This fills the target to its edges, so the caller must have cut it to the rectangle.
  if (figure.isRectangle && transform.isUpright()) {
    cairo_paint(context.get());  // The target is the snapped rectangle.
    return;
  }
  tracePath(context.get(), figure);
  if (figure.thickness) {
    // The path was converted to pixels as it was traced, and the source is already fixed, so the
    // reset affects just the pen: it stays round and lineWidth pixels wide even under an uneven
    // scale.
    cairo_identity_matrix(context.get());
    cairo_set_line_width(context.get(), lineWidth);
    cairo_stroke(context.get());
  } else {
    cairo_fill(context.get());
  }
}

}  // namespace rt

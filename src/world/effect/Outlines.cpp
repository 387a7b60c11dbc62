/*
 * Samples the curves of half a hat into points, mirrors them into a closed polygon, and traces
 * such polygons into a graphics.
 */
#include "world/effect/Outlines.h"

#include "runtime/display/Graphics.h"

namespace kesra {
namespace {

// A quadratic curve that starts where the one before it ended, the first at kHatTop.
struct HatCurve {
  rt::Point control, end;
};

/// The right half, from the top of the crown to the middle of the brim.
constexpr rt::Point kHatTop{0, -122};
constexpr HatCurve kHatCurves[] = {
    {{72, -122}, {104, -62}}, {{130, -12}, {196, -30}}, {{224, -36}, {216, -6}},
    {{196, 62}, {104, 64}},   {{44, 66}, {0, 96}},
};
constexpr int kStepsPerCurve = 16;

}  // namespace

void fillOutline(rt::Graphics& graphics, const Outline& outline) {
  // Starting from the last point makes the first line the closing edge. An empty outline just ends
  // the fill.
  if (!outline.empty()) graphics.moveTo(outline.back().x, outline.back().y);
  for (const rt::Point& point : outline) graphics.lineTo(point.x, point.y);
  graphics.endFill();
}

Outline hatOutline() {
  Outline outline{kHatTop};
  for (const auto& [control, end] : kHatCurves) {
    const rt::Point start = outline.back();
    // Step 0 would repeat the point already in the list. Halfway along the first curve this gives
    // (62, -107).
    for (int step = 1; step <= kStepsPerCurve; ++step) {
      const double t = static_cast<double>(step) / kStepsPerCurve;
      outline.push_back(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    }
  }
  // The top and the middle of the brim lie on the axis and are left out of the mirroring, so 81
  // points become 160 without doubles.
  for (std::size_t i = outline.size() - 2; i > 0; --i) outline.push_back({-outline[i].x, outline[i].y});
  return outline;
}

}  // namespace kesra

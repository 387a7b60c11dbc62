/*
 * Traces a straight flight across the screen rectangle leg by leg: a leg runs to the border it
 * meets first, and the point and reflected direction found there start the next.
 */
#include "modules/fight/view/FlyPath.h"

#include <cmath>

#include "runtime/core/Value.h"

namespace kesra::fight {
namespace {

constexpr double kPastTheBorder = 1000;
constexpr double kFlightMs = 400, kFlightPixels = 1414;

struct Bounce {
  rt::Point point;
  rt::Point onward;  ///< The direction, reflected.
};

Bounce getSceneBorderIntersection(rt::Point from, rt::Point d, rt::Size screen) {
  Bounce bounce{from, d};
  if (d.x != 0) {
    const double x = d.x < 0 ? 0 : screen.width;
    bounce = {{x, d.y / d.x * (x - from.x) + from.y}, {-d.x, d.y}};
  }
  if (d.y != 0) {
    const double y = d.y < 0 ? 0 : screen.height;
    const double x = d.x / d.y * (y - from.y) + from.x;
    // The nearer border is told by horizontal distance: from (100, 100) along (0.6, 0.8) on 1000
    // by 600, the right border is 900 away and the bottom hit 375, so the bottom wins.
    if (d.x == 0 || std::abs(x - from.x) < std::abs(bounce.point.x - from.x)) bounce = {{x, y}, {d.x, -d.y}};
  }
  return bounce;
}

rt::Point cutToPixels(rt::Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

std::vector<FlyLeg> flyPath(rt::Point start, rt::Point direction, int legs, rt::Size screen) {
  std::vector<FlyLeg> path;
  for (rt::Point from = cutToPixels(start); legs > 0; --legs) {
    const Bounce bounce = getSceneBorderIntersection(from, direction, screen);
    const rt::Point to = legs == 1 ? bounce.point + direction * kPastTheBorder : bounce.point;
    // 1414 pixels take 400 ms, so a leg of 707 takes 200.
    path.push_back(
        {rt::toInt(to.x), rt::toInt(to.y), rt::toInt(cutToPixels(to - from).length() * kFlightMs / kFlightPixels)});
    from = cutToPixels(to);
    direction = bounce.onward;
  }
  return path;
}

}  // namespace kesra::fight

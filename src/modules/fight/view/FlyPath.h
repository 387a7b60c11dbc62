#pragma once

#include <vector>

#include "runtime/core/Geometry.h"

namespace kesra::fight {

struct FlyLeg {
  int x = 0, y = 0;
  int durationMs = 0;
};

/// The way of a fighter that was knocked away: it bounces off the screen's borders, and its last leg leaves the
/// screen. `direction` has length 1.
std::vector<FlyLeg> flyPath(rt::Point start, rt::Point direction, int legs, rt::Size screen);

}  // namespace kesra::fight

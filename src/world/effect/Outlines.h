#pragma once

#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {
class Graphics;
}

namespace kesra {

/// A polygon; the last point is joined to the first.
using Outline = std::vector<rt::Point>;

/// Traces the polygon and ends the fill that the caller has begun.
void fillOutline(rt::Graphics& graphics, const Outline& outline);

/// A captain's hat about the origin. At ten times its size it uncovers the largest screen.
Outline hatOutline();

}  // namespace kesra

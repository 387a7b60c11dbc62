#pragma once

#include "runtime/core/Geometry.h"

namespace rt {
class Node;
}

namespace kesra::newmainmenu {

/// One frame of a button's way to its place: all of it, or a tenth of what is left. True when the button was still a
/// pixel or more away.
bool stepTowards(rt::Node& button, rt::Point place, bool snap);

/// Starts a fly-in: puts the button at a random point of `box`, which is in the coordinates of the window's parent.
/// False, and nothing moves, while the window is hidden.
bool scatter(rt::Node& button, const rt::Node& window, const rt::Rect& box);

}  // namespace kesra::newmainmenu

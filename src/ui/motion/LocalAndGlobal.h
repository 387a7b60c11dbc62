#pragma once

#include <string_view>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Node;
}

/// Positions in the game area, which may lie at an offset on the screen. `raw` leaves that offset out of account.
namespace kesra::LocalAndGlobal {

/// Where the node's position lies. The node needs a parent.
rt::Point localToGlobal(const rt::Ref<rt::Node>& node, bool raw = false);
/// The position that puts the node at that point.
rt::Point globalToLocal(const rt::Ref<rt::Node>& node, rt::Point point);
/// On both axes, or on "w" or "h" alone.
void center(const rt::Ref<rt::Node>& node, std::string_view axis = {}, bool raw = false);

}  // namespace kesra::LocalAndGlobal

#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Container;
class Node;
class Stage;
}  // namespace rt

/// The small display helpers that the resource pipeline shares with the window framework.
namespace kesra::DisplayUtil {

/// The design size, larger side first, such as "1136x640".
std::string getScreenSizeStr();

/// Centres the node's content in the rectangle. An `h` other than "c", or a `v` other than "m", leaves that axis alone.
void centerGraph(const rt::Ref<rt::Node>& node, const rt::Rect& area, std::string_view h = "c",
                 std::string_view v = "m");

/// Removes the children from `start` to `end` inclusive; an `end` of -1 is the last.
void clearGraph(const rt::Ref<rt::Container>& container, int start = 0, int end = -1);
/// Removes the first child of each name in the comma-separated list, where there is one.
void clearItems(const rt::Ref<rt::Container>& container, std::string_view names);

/// Lays an unseen sheet that takes all input over the stage, and returns it.
rt::Ref<rt::Node> disableStage(const rt::Ref<rt::Stage>& stage);

/// Takes a node out of its parent; a clip is also taken off the animation clock and disposed.
void discard(const rt::Ref<rt::Node>& node);

}  // namespace kesra::DisplayUtil

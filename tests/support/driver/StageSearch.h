#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Node.h"

/// Questions about what the stage shows.
namespace kesra::test::search {

using Nodes = std::vector<rt::Ref<rt::Node>>;

/// The node and its descendants in drawing order, without what is hidden or fully transparent.
Nodes shownFrom(const rt::Ref<rt::Node>& root);
/// See Driver for the form of a key.
Nodes byKey(std::string_view key);
/// The topmost text box whose text contains `part`.
rt::Ref<rt::Node> byText(std::string_view part);
std::vector<std::string> textsIn(const rt::Ref<rt::Node>& root);

/// A point, as near the node's middle as can be, at which nothing keeps a press from it.
std::optional<rt::Point> openPointOf(const rt::Ref<rt::Node>& node);
rt::Point middleOf(const rt::Ref<rt::Node>& node);
/// Where the node's pixels that are not wholly transparent stand on the stage, in the frame it shows now; empty while
/// it draws none.
rt::Rect drawnBoxOf(const rt::Ref<rt::Node>& node);

/// The share of the span from `from` to `to` along the row at height `y` that the shown leaves below `root` cover,
/// leaving out those in `skipped` (a window's own background, say) and those that reach past both ends: what a
/// player sees as bare is the rest.
double coveredShare(const rt::Ref<rt::Node>& root, double y, double from, double to,
                    const std::vector<rt::Ref<rt::Node>>& skipped = {});

/// The names from the stage down to the node.
std::string pathOf(const rt::Ref<rt::Node>& node);
std::string outlineOf(const rt::Ref<rt::Node>& node, int depth = 0);

}  // namespace kesra::test::search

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

/// The names from the stage down to the node.
std::string pathOf(const rt::Ref<rt::Node>& node);
std::string outlineOf(const rt::Ref<rt::Node>& node, int depth = 0);

}  // namespace kesra::test::search

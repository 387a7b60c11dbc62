#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kesra::task {

/// A text with route links: each group from a "{" to the next "}" is a JSON object with "v", a key of
/// `ScriptSystem_AutomaticRouting`, "c", the link's colour, and optionally "id", the link's target instead of the
/// row's `Routing_ID`. The group shows as the row's `Desc`.
struct RouteLinks {
  /// One group that is a JSON object, as it was written.
  struct Group {
    std::string v, id;
    /// The link's target: `id` unless it is empty or 0, else the row's `Routing_ID`. Empty when `v` names no row,
    /// and the group then stays as it was written.
    std::string target;
  };

  static RouteLinks parse(std::string_view text);

  /// Markup: the plain parts escaped, each group a link `event:` + its target. A group that is no JSON object, or
  /// names no routing row, stays as it was written.
  std::string markup;
  /// Every group that is a JSON object, in order.
  std::vector<Group> groups;
};

}  // namespace kesra::task

#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// Finds what lies under one point, given in global coordinates.
class Picker {
 public:
  explicit Picker(Point global) : global_(global) {}

  /// The node that takes a pointer event there, or empty.
  Ref<Node> target(Node& root) const;
  /// Whether the outlines of the node, or of a visible descendant, hold the point.
  bool touches(const Node& node) const;
  std::vector<Ref<Node>> descendantsUnder(const Node& node) const;

 private:
  /// Something can be touched without there being a node, so far, that wants the event.
  struct Finding {
    bool touched = false;
    Node* target = nullptr;
  };

  /// The point in the child's coordinates; none when the child is hidden or cut off there.
  std::optional<Point> enter(const Node& child, Point inParent) const;
  bool isCutOff(const Node& node, Point local) const;
  static bool touchesOwn(const Node& node, Point local);
  bool touchesAt(const Node& node, Point local) const;
  Finding find(Node& node, Point local) const;
  void collect(const Node& node, Point local, std::vector<Ref<Node>>& found) const;

  Point global_;
  bool insideMask_ = false;
};

}  // namespace rt

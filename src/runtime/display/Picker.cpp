/*
 * Finds nodes under a point by walking down the tree and mapping the point into each child's
 * coordinates. enter() is the gate every step down passes, turning away hidden, masking and
 * cut-off children. On top of it touchesAt() gives a yes or no, find() the node that takes an
 * event, and collect() all nodes whose own shape is hit.
 */
#include "runtime/display/Picker.h"

#include <algorithm>

#include "runtime/display/Container.h"

namespace rt {

// The root does not pass through enter(), so its own visibility, mask and scroll window are not
// asked.
Ref<Node> Picker::target(Node& root) const { return find(root, root.globalToLocal(global_)).target; }

bool Picker::touches(const Node& node) const {
  const auto toLocal = node.toGlobal().inverse();
  if (!toLocal) return false;
  const Point local = toLocal->map(global_);
  return !isCutOff(node, local) && touchesAt(node, local);
}

std::vector<Ref<Node>> Picker::descendantsUnder(const Node& node) const {
  std::vector<Ref<Node>> found;
  collect(node, node.globalToLocal(global_), found);
  return found;
}

std::optional<Point> Picker::enter(const Node& child, Point inParent) const {
  if (!child.visible_ || child.masked_) return std::nullopt;
  const auto toLocal = child.toParent().inverse();
  if (!toLocal) return std::nullopt;
  const Point local = toLocal->map(inParent);
  if (isCutOff(child, local)) return std::nullopt;
  return local;
}

bool Picker::isCutOff(const Node& node, Point local) const {
  if (node.scrollRect_ && !node.scrollRect_->contains(local)) return true;
  // As in drawing, masks within a mask play no part.
  if (!node.mask_ || insideMask_) return false;
  // The flag goes on a copy, so this picker still heeds masks. touches() starts from the global
  // point, as the mask has coordinates of its own.
  Picker withinMask = *this;
  withinMask.insideMask_ = true;
  return !withinMask.touches(*node.mask_);
}

bool Picker::touchesOwn(const Node& node, Point local) {
  const auto bounds = node.ownBounds();
  return bounds && bounds->contains(local) && node.ownShapeContains(local);
}

bool Picker::touchesAt(const Node& node, Point local) const {
  return touchesOwn(node, local) || std::ranges::any_of(node.children_, [&](const Ref<Node>& child) {
           const auto point = enter(*child, local);
           return point && touchesAt(*child, *point);
         });
}

// A child that wants the event comes before shapes and pictures, even those above it: they are the node's own looks.
Picker::Finding Picker::find(Node& node, Point local) const {
  Node* const self = node.isInteractive() && node.mouseEnabled_ ? &node : nullptr;
  // With its children shut off, the node answers for everything beneath it.
  if (!node.mouseChildren_) return self && touchesAt(node, local) ? Finding{true, self} : Finding{};
  bool touched = false;
  for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
    const auto point = enter(**child, local);
    const Finding finding = point ? find(**child, *point) : Finding{};
    // A child that is touched but has no target does not end the search: a lower sibling may still
    // want the event.
    if (finding.target) return finding;
    touched = touched || finding.touched;
  }
  return touched || touchesOwn(node, local) ? Finding{true, self} : Finding{};
}

// Lists a node before its descendants, and looks beneath nodes whose own shape is missed.
void Picker::collect(const Node& node, Point local, std::vector<Ref<Node>>& found) const {
  for (const Ref<Node>& child : node.children_) {
    if (const auto point = enter(*child, local)) {
      if (touchesOwn(*child, *point)) found.push_back(child);
      collect(*child, *point, found);
    }
  }
}

}  // namespace rt

#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// Turns what the pointer does into events on the nodes under it, drags, and sets the cursor.
class PointerInput {
 public:
  explicit PointerInput(Stage& stage) : stage_(stage) {}

  Point position() const { return position_; }
  bool isDown() const { return down_; }

  void move(Point point, Modifiers modifiers);
  void press(Point point, Modifiers modifiers);
  void release(Point point, Modifiers modifiers);
  void wheel(Point point, int lines, Modifiers modifiers);
  void leave();
  /// Notices nodes that came or went under a pointer at rest.
  void refresh();

  void startDrag(const Ref<Node>& node, bool lockCenter, const std::optional<Rect>& limits);
  void stopDrag() { drag_ = {}; }

 private:
  struct Drag {
    Weak<Node> node;
    Point grip;  ///< From the pointer to the node's origin.
    std::optional<Rect> limits;
  };
  struct LastClick {
    Weak<Node> node;
    double timeMs = 0;
    Point place;
  };

  Ref<Node> arriveAt(Point point, Modifiers modifiers);
  void hover(const Ref<Node>& target);
  void cross(EventType<PointerEvent> type, const Ref<Node>& node, const Ref<Node>& other);
  void showCursorOf(const Ref<Node>& target);
  void followDrag();
  Point positionInParentOf(const Node& node) const;
  PointerEvent eventFor(EventType<PointerEvent> type, const Node& target) const;
  void raise(PointerEvent event, const Ref<Node>& target, const Ref<Node>& responder);

  Stage& stage_;
  Point position_;
  Modifiers modifiers_;
  bool inside_ = false;
  bool down_ = false;
  bool leavesOnRelease_ = false;
  int clickCount_ = 1;
  /// The node under the pointer and its ancestors as they were then, without the stage.
  std::vector<Weak<Node>> hovered_;
  Weak<Node> pressed_;
  LastClick lastClick_;
  Drag drag_;
  Node::PointerShape cursor_ = Node::PointerShape::Inherited;
};

}  // namespace rt

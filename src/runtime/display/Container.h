#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/display/Node.h"

namespace rt {

/// A node with children, the first at the bottom, over a drawing of its own.
///
/// A bad index throws RangeError, and a node that is no child throws Error. The operations never call each other's
/// overrides, so a subclass can reroute them and still reach its real children through `Container::`.
class Container : public Node {
 public:
  /// Takes the node from its present parent; a node that is a child already moves to the top.
  virtual void addChild(const Ref<Node>& child);
  virtual void addChildAt(const Ref<Node>& child, int index);
  virtual void removeChild(const Ref<Node>& child);
  virtual Ref<Node> removeChildAt(int index);
  virtual int numChildren() const { return static_cast<int>(children_.size()); }
  virtual Ref<Node> getChildAt(int index) const;
  /// The lowest child of that name, or empty.
  virtual Ref<Node> getChildByName(std::string_view name) const;
  virtual int getChildIndex(const Ref<Node>& child) const;
  virtual void setChildIndex(const Ref<Node>& child, int index);
  virtual void swapChildren(const Ref<Node>& first, const Ref<Node>& second);
  virtual void swapChildrenAt(int first, int second);
  /// Whether the node is this one or a descendant.
  virtual bool contains(const Ref<Node>& node) const;
  /// The visible descendants whose own content lies under the point, from the bottom up.
  virtual std::vector<Ref<Node>> getObjectsUnderPoint(Point global) const;
  /// Removes all children through the overridable operations.
  void removeChildren();
  /// The real children, never rerouted. Loop over a copy when the loop may add or remove any.
  const std::vector<Ref<Node>>& children() const { return children_; }

  Graphics& graphics();
  /// The drawing, or none while nothing was ever drawn; unlike graphics(), asking makes none.
  const Graphics* drawing() const { return graphics_.get(); }

  /// When off, pointer events on the descendants are the container's own.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
  /// A button shows the hand cursor over itself and its descendants, unless useHandCursor is turned off.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool button) { buttonMode_ = button; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool hand) { useHandCursor_ = hand; }

  /// Follows the pointer until stopDrag() or the next startDrag() of any node. With `lockCenter` the origin jumps
  /// to the pointer. `limits`, in the parent's coordinates, holds the origin.
  void startDrag(bool lockCenter = false, const std::optional<Rect>& limits = {});
  /// Ends the drag, whichever node is being dragged.
  void stopDrag();
  /// The topmost node under the pointer that is no part of this one.
  Ref<Node> dropTarget() const;

 protected:
  std::optional<Rect> ownBounds() const override;
  bool ownShapeContains(Point point) const override;
  bool ownShapeIsBox() const override { return !graphics_ || graphics_->isBox(); }
  void paintOwn(Canvas& canvas) override;
  bool isInteractive() const override { return true; }
  PointerShape pointerShapeAt(Point point) const override;

 private:
  friend class Node;

  static void announceArrival(const Ref<Node>& node);
  static void announceDeparture(const Ref<Node>& node);
  void insert(Ref<Node> child, int index);
  void dismiss(Ref<Node> child);
  void unlink(const Ref<Node>& child);

  std::unique_ptr<Graphics> graphics_;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
};

}  // namespace rt

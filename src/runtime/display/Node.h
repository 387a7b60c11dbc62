#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filter.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Transform.h"

namespace rt {

class Canvas;
class Container;
class Stage;
struct FlattenedNode;

/// How descendants with a depth or a turn are seen. Without one, the eye faces the middle of the stage.
struct Perspective {
  Point center;             ///< The vanishing point, in the coordinates of the node that has the perspective.
  double fieldOfView = 55;  ///< Degrees across the stage's width.
};

/// Anything that can be shown. Angles are degrees, clockwise; a value that is not finite is ignored.
///
/// A subclass may reroute the virtual properties. Drawing, bounds and input go by what reaches Node's own setters.
class Node : public EventTarget {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// The key of the layout item that the node was made from. Windows rename their widgets; this stays.
  const std::string& key() const { return key_; }
  void setKey(std::string key) { key_ = std::move(key); }

  // Place in the tree

  Ref<Container> parent() const { return parent_.lock(); }
  /// Empty while the node is not on the stage.
  virtual Ref<Stage> stage() const;
  /// Whether the node is on the stage, whatever a subclass makes of stage().
  bool isOnStage() const;
  /// Whether `ancestor` is this node or lies above it.
  bool isWithin(const Node& ancestor) const;
  /// Takes the node out of its parent, if it has one.
  void detach();

  // Position and size, in the parent's coordinates

  virtual double x() const { return x_; }
  virtual void setX(double x);
  virtual double y() const { return y_; }
  virtual void setY(double y);
  /// Depth under perspective: farther is smaller. It does not change the stacking order.
  virtual double z() const { return z_; }
  virtual void setZ(double z);
  Point position() const { return {x(), y()}; }
  void setPosition(double x, double y);
  void setPosition(Point position) { setPosition(position.x, position.y); }
  /// The size of what the node holds, hidden descendants included. Setting it scales the node, unless that is empty.
  virtual double width() const;
  virtual void setWidth(double width);
  virtual double height() const;
  virtual void setHeight(double height);
  virtual double scaleX() const { return scaleX_; }
  virtual void setScaleX(double scale);
  virtual double scaleY() const { return scaleY_; }
  virtual void setScaleY(double scale);
  void setScale(double scale);
  /// Reads back within -180..180.
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  /// About the vertical axis; a positive angle brings the right edge nearer.
  double rotationY() const { return rotationY_; }
  void setRotationY(double degrees);
  /// Position, scale and rotation at once.
  Matrix matrix() const;
  void setMatrix(const Matrix& matrix);
  void setPerspective(std::optional<Perspective> perspective);

  // Looks

  virtual bool visible() const { return visible_; }
  virtual void setVisible(bool visible);
  /// The alpha multiplier of the colour transform.
  virtual double alpha() const { return colors_.alphaMultiplier; }
  virtual void setAlpha(double alpha);
  const ColorTransform& colorTransform() const { return colors_; }
  void setColorTransform(const ColorTransform& colors);
  const Filters& filters() const { return filters_; }
  void setFilters(Filters filters);
  /// The node shows, and takes input, only within the outlines of its mask. A mask is not itself drawn, serves one
  /// node at a time, and lies where it would be drawn: in stage coordinates if it has no parent.
  const Ref<Node>& mask() const { return mask_; }
  void setMask(Ref<Node> mask);
  /// Shows only this rectangle of the node, moved to the node's origin. It also becomes the node's bounds.
  const std::optional<Rect>& scrollRect() const { return scrollRect_; }
  void setScrollRect(const std::optional<Rect>& rect);

  // Coordinates; "global" is the stage's, or the topmost ancestor's parent's for a node that is not on it

  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;
  /// The box around the node and its descendants, without filters: in its own coordinates, or in those of `space`.
  Rect bounds() const;
  Rect getBounds(const Ref<Node>& space) const;
  Rect globalBounds() const;
  /// Tests the box, or with `exactShape` the outlines of what is visible.
  bool hitTestPoint(Point global, bool exactShape = false) const;
  bool hitTestObject(const Ref<Node>& other) const;
  /// The pointer, in the node's coordinates.
  double mouseX() const;
  double mouseY() const;

  // Input

  /// Whether the node can be the target of pointer events. When it cannot, what falls on it goes to a sibling
  /// beneath, or else to its parent. A container that has mouseChildren off as well lets everything through.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
  bool doubleClickEnabled() const { return doubleClickEnabled_; }
  void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }
  /// Whether the tab key stops here. Until set, it does where text can be typed.
  bool tabEnabled() const { return tabEnabled_.value_or(acceptsText()); }
  void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }

 protected:
  // What a kind of node supplies: its own content, in its own coordinates, beneath its children.

  /// None when there is no content. Nothing may be painted outside.
  virtual std::optional<Rect> ownBounds() const { return std::nullopt; }
  /// The part of ownBounds() that the content can mark at all; what lies outside is wholly transparent. What is
  /// redrawn when the node changes or moves.
  virtual std::optional<Rect> ownInkBounds() const { return ownBounds(); }
  /// Asked only for points within ownBounds().
  virtual bool ownShapeContains(Point) const { return true; }
  /// Whether the content fills ownBounds() exactly, which makes the node a cheap mask.
  virtual bool ownShapeIsBox() const { return true; }
  /// A box of ownBounds() that the content paints opaque, whole pixel for pixel, when it is placed on whole pixels
  /// at its own size; none if there is no such box.
  virtual std::optional<Rect> ownOpaqueBox() const { return std::nullopt; }
  /// May run several times in a frame: once on a canvas that only notes the pictures laid, and then once for each
  /// strip of the screen unless that was all. Must not change the tree.
  virtual void paintOwn(Canvas&) {}
  /// To be called whenever one of the above would give something new.
  void contentChanged();

  // What a kind of node that is operated directly (a text box) supplies.

  /// When false, as for shapes and pictures, pointer events on the node are its parent's.
  virtual bool isInteractive() const { return false; }
  /// Whether a press gives the node the focus; a press on any other node clears it.
  virtual bool takesFocus() const { return false; }
  /// Whether text can be typed into it while it has the focus.
  virtual bool acceptsText() const { return false; }
  /// Where an input method should put its candidates.
  virtual Rect caretBounds() const { return {}; }
  enum class PointerShape { Inherited, Hand, Text };
  virtual PointerShape pointerShapeAt(Point) const { return PointerShape::Inherited; }
  /// These run after the listeners, unless one prevented the default. A pressed node gets Move and Release
  /// wherever the pointer has gone.
  virtual void respondToPointer(const PointerEvent&) {}
  virtual void respondToKey(const KeyEvent&) {}
  virtual void respondToText(const std::string&) {}
  /// The unfinished text of an input method; empty when it ends. The caret counts characters.
  virtual void respondToComposition(const std::string& /*text*/, int /*caret*/) {}
  /// Runs before the listeners.
  virtual void respondToFocus(bool /*focused*/) {}

  Ref<EventTarget> eventParent() const override;

 private:
  friend class BitmapUse;
  friend class Container;
  friend class Graphics;
  friend class KeyboardInput;
  friend class MaskWatch;
  friend class Painter;
  friend class Picker;
  friend class PointerInput;
  friend class Screen;
  friend class Stage;

  /// What the screen has to look at again: nothing, some descendants, or all of the node.
  enum class Staleness : std::uint8_t { None, Inside, Whole };

  void place(double& property, double value);
  void placementChanged();

  /// From the node's coordinates to its parent's, and to the global ones.
  Transform toParent() const;
  Transform toGlobal() const;
  /// From the mask's coordinates to the node's; none when the node is flattened to nothing.
  std::optional<Transform> fromMask() const;
  Transform projected() const;
  Matrix unplacedMatrix() const;
  std::optional<Rect> localBounds() const;
  Rect boundsUnder(const Transform& transform) const;

  PixelBox screenBox_;   ///< What the node covered when the screen was last drawn.
  PixelBox vacatedBox_;  ///< What the children removed since then had covered.
  Staleness staleness_ = Staleness::Whole;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool mouseChildren_ = true;
  bool doubleClickEnabled_ = false;
  bool toldOfStage_ = false;
  bool markingMasked_ = false;
  std::optional<bool> tabEnabled_;
  double x_ = 0, y_ = 0, z_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  double rotation_ = 0, skew_ = 0, rotationY_ = 0;
  std::vector<Ref<Node>> children_;
  Weak<Container> parent_;
  Ref<Node> mask_;
  Weak<Node> masked_;
  ColorTransform colors_;
  Filters filters_;
  std::unique_ptr<FlattenedNode> flattened_;
  std::optional<Rect> scrollRect_;
  std::optional<Perspective> perspective_;
  std::string name_, key_;
};

}  // namespace rt

#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Container;
class PointerEvent;
class Shape;
}  // namespace rt

namespace kesra {

class MouseScrollbar;

struct MouseScrollbarOptions {
  /// Where a press starts a drag, in the container's coordinates. Its length is the visible length.
  rt::Rect area{0, 0, 100, 100};
  bool horizontal = false;
  int maxPixel = 0;
  /// By how many pixels the coasting slows in each frame.
  int moveAccelerate = 1;
  rt::Callback<void(const rt::Ref<MouseScrollbar>&)> onValueChange{};
  /// Masks the container, which needs a parent, to the area.
  bool useMask = false;
  /// The value wraps instead of stopping at the ends. It may then be negative.
  bool ring = false;
  /// When false the owner forwards its presses to `onMouseDown`.
  bool hearStagePresses = true;
};

/// Turns drags within an area into a scroll value that coasts after the release. It moves nothing itself: its owner,
/// who also keeps it alive, places the content at minus the value.
class MouseScrollbar : public rt::Object {
 public:
  using Changed = rt::Callback<void(const rt::Ref<MouseScrollbar>&)>;

  explicit MouseScrollbar(const rt::Ref<rt::Container>& container, MouseScrollbarOptions options = {});

  /// Brought into range at once; the callback hears of it in the next frame.
  int value() const { return value_; }
  void setValue(int value);
  /// The content's length, never less than the visible length.
  int maxPixel() const { return options_.maxPixel; }
  void setMaxPixel(int length);
  /// The mask keeps its first rectangle.
  const rt::Rect& mouseActionArea() const { return options_.area; }
  void setMouseActionArea(const rt::Rect& area);
  int moveAccelerate() const { return options_.moveAccelerate; }
  void setMoveAccelerate(int step) { options_.moveAccelerate = step; }
  const Changed& onValueChange() const { return options_.onValueChange; }
  void setOnValueChange(Changed callback) { options_.onValueChange = std::move(callback); }

  /// While off, a press does not move the value, and the scroller coasts.
  bool bEnabled() const { return isEnabled_; }
  void setBEnabled(bool enabled) { isEnabled_ = enabled; }
  /// Whether the present or last press became a drag, so that its click is to be ignored.
  bool bMovingLastClick() const { return hasDragged_; }

  /// The area as a shape, for owners that place it themselves.
  const rt::Ref<rt::Shape>& mask() const { return mask_; }
  void showBar(bool visible);
  /// Ends the coasting.
  void clearMovement() { movement_ = 0; }
  /// Neither held nor coasting.
  bool atRest() const { return !isPressed_ && movement_ == 0; }
  void onMouseDown();
  /// Ends the press. A drag whose moves and release came before any frame could follow them, as in a quick swipe or
  /// while a frame runs long, still scrolls by the way from its press to its release, and counts as a drag.
  void onMouseUp();
  /// Stops for good.
  void release();

 protected:
  void onMade() override;

 private:
  void onStagePress(const rt::PointerEvent& event);
  rt::Point pointer() const;
  double along(rt::Point point) const { return options_.horizontal ? point.x : point.y; }
  void onFrame();
  void follow();
  void coast();
  void suitValue();
  void drawThumb(int visibleLength);

  rt::Weak<rt::Container> container_;
  MouseScrollbarOptions options_;
  int value_ = 0;
  int reportedValue_ = 0;
  bool isPressed_ = false;
  rt::Point pressPoint_, previousPoint_;
  int pressValue_ = 0;
  int movement_ = 0;
  rt::Ref<rt::Shape> thumb_, mask_;
  rt::Size thumbSize_;
  bool hasDragged_ = false;
  bool isEnabled_ = true;
};

}  // namespace kesra

#pragma once

#include <optional>

#include "engine/display/Sprite.h"
#include "runtime/display/InputEvents.h"

namespace kesra {

class ScrollBar;

/// What `ListPanel` and `Panel` share: a box seen through a window that scrolls one way, by the scroll bar or by drag
/// and flick. The position is the bar's value, from 1 to its maximum, and the window glides after it.
class ScrollView : public Sprite {
 public:
  // type
  static constexpr int kVertical = 0;
  static constexpr int kHorizontal = 1;

  /// Back towards the start.
  void nextPage();
  /// On towards the end.
  void upPage();

  /// 0 shows the bar; any other type hides it.
  void setScrollBarType(int type = 0);
  const rt::Ref<ScrollBar>& getScrollbar() const { return scrollbar_; }

  void setIsDragScroll(bool drag) { isDragScroll_ = drag; }
  /// Makes every `draw` end at the end of the content.
  void setIsAutoBottom(bool autoBottom) { isAutoBottom_ = autoBottom; }

  /// The window's offset. Setting it jumps there and leaves the bar alone.
  double updateScrollValue() const;
  virtual void setUpdateScrollValue(double offset);

  void dispose() override;

 protected:
  ScrollView(int type, double width, double height);
  void onMade() override;

  const rt::Ref<Sprite>& box() const { return box_; }
  rt::Size viewSize() const { return view_; }
  bool isVertical() const { return isVertical_; }
  /// The part that lies along the scroll axis.
  double along(rt::Point point) const { return isVertical_ ? point.y : point.x; }
  double along(rt::Size size) const { return isVertical_ ? size.height : size.width; }

  double scrollPosition() const;
  double scrollMaximum() const;
  /// Gives the bar its range.
  void setContentLength(double length);
  void scrollTo(double position);
  virtual void glideToBar();

  virtual double pageStep() const { return along(view_); }
  virtual bool acceptsPressOn(const rt::Ref<rt::Node>& /*target*/) const { return true; }
  /// Runs at each move that scrolls, and when the press ends.
  virtual void setDragging(bool /*dragging*/) {}
  /// Follows the release and its flick.
  virtual void onReleased() {}

 private:
  struct Press {
    rt::Point point;
    double time = 0;
    std::optional<rt::Point> lastMove{};
  };

  void createScrollBar();
  void watchPresses();
  void unwatchStage();
  bool isOverContent(rt::Point point) const;
  void onPress(const rt::PointerEvent& event);
  void onMove(const rt::PointerEvent& event);
  void onRelease(const rt::PointerEvent& event);
  void onWheel(rt::PointerEvent& event);
  void flick(const Press& press, rt::Point releasePoint);
  void endPress();

  rt::Size view_;
  bool isVertical_;
  rt::Ref<Sprite> box_;
  rt::Ref<ScrollBar> scrollbar_;
  bool isDragScroll_ = true;
  bool isAutoBottom_ = false;
  std::optional<Press> mouseInfo_;
};

}  // namespace kesra

#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "ui/touchscroll/ScrollAxis.h"

namespace rt {
class Container;
}

namespace kesra::touchscroll {

class ScrollBar;

/// Lets a group of content follow the pointer, glide on after the release, and stop at its ends.
class ScrollControler : public rt::Object {
 public:
  /// The pointer is read in the container's coordinates, and the container sends the scroll events.
  ScrollControler(const rt::Ref<rt::Container>& contentGroup, const rt::Ref<rt::Container>& container);

  rt::Weak<ScrollBar> scrollBarRef;
  ScrollAxis horizontal, vertical;
  /// In virtual mode this position moves and the group stays, for owners that place their content themselves.
  bool useVirtualScroll = false;
  rt::Point virtualContentGroup;

  /// Pixels a frame.
  int speedX() const { return glideX_.speed; }
  int speedY() const { return glideY_.speed; }

 protected:
  void onMade() override;

 private:
  struct Glide {
    int speed = 0;
    /// What each frame adds to the speed.
    int brake = 1;
  };

  rt::Point pointer() const;
  rt::Point contentPosition() const;
  void setContentPosition(rt::Point position);

  void onAddedToStage();
  void onRemovedFromStage();
  void onPress();
  void beginDrag();
  void onRelease();
  void onPointerLeave();
  void step();
  void follow();
  void glide();
  void rest();
  void checkRanges();
  void redrawBar();

  rt::Weak<rt::Container> contentGroup_;
  rt::Weak<rt::Container> container_;
  Glide glideX_, glideY_;
  bool fllowMouse_ = false;
  rt::Point grabOffset_;
  rt::Point startPoint_;
  double startTime_ = 0;
};

}  // namespace kesra::touchscroll

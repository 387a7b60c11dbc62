#pragma once

#include <limits>

#include "engine/display/Sprite.h"
#include "runtime/display/InputEvents.h"

namespace kesra::touchscroll {

/// Moves a container's clip rectangle up and down as the pointer is dragged anywhere on the stage, without a glide.
class ScrollContainer : public Sprite {
 public:
  ScrollContainer(const rt::Ref<rt::Container>& container, const rt::Ref<rt::Stage>& stage);

  /// The content's height. Until it is set, only the top holds the view.
  double realHeight = std::numeric_limits<double>::quiet_NaN();

  /// The clip rectangle's size; at first the container's.
  double width() const override { return viewport_.width; }
  void setWidth(double width) override;
  double height() const override { return viewport_.height; }
  void setHeight(double height) override;

  void dispose() override;

 protected:
  void onMade() override;

 private:
  void onPress(const rt::PointerEvent& event);
  void onRelease(const rt::PointerEvent& event);
  void scrollStep(const rt::PointerEvent& event);
  void applyViewport();

  rt::Weak<rt::Container> container_;
  rt::Weak<rt::Stage> stage_;
  rt::Rect viewport_;
  double startY_ = 0;
};

}  // namespace kesra::touchscroll

/*
 * Turns pointer movement into a scroll value, worked out anew in each frame. A press inside the
 * area records its point and the value; while it is held, `follow` derives the value from the
 * whole way since then, and afterwards `coast` carries on the last frame's movement ever more
 * slowly. Each change passes through `suitValue`, which limits or wraps the value and places the
 * thumb. The callback runs only from `onFrame`, so several changes between two frames are reported
 * once.
 */
#include "ui/list/MouseScrollbar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/utils/Util.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace kesra {
namespace {

/// A press that strays farther than this is a drag.
constexpr double kClickSlack = 10;
constexpr double kThumbThickness = 5;
// Measured from the area's far edge to the thumb's near side, so a thumb 5 thick leaves 2 pixels
// free.
constexpr double kThumbInset = 7;

}  // namespace

MouseScrollbar::MouseScrollbar(const rt::Ref<rt::Container>& container, MouseScrollbarOptions options)
    : container_(container),
      options_(std::move(options)),
      thumb_(rt::make<rt::Shape>()),
      mask_(rt::make<rt::Shape>()) {}

void MouseScrollbar::onMade() {
  if (options_.hearStagePresses) rt::stage()->on(rt::Press, {this, &MouseScrollbar::onStagePress});
  rt::stage()->on(rt::Release, {this, &MouseScrollbar::onMouseUp});
  container_->on(rt::EnterFrame, {this, &MouseScrollbar::onFrame});

  // Visibility and alpha work apart: `showBar` decides whether the thumb can be seen at all, while
  // dragging sets its alpha to 1 and coasting fades it.
  thumb_->setAlpha(0);
  showBar(false);
  container_->addChild(thumb_);
  suitValue();

  Util::fillRect(mask_->graphics(), options_.area, 0x000000, 0);
  // The mask becomes a sibling of the container, so it needs the same position. It is read only
  // once, here.
  mask_->setPosition(container_->position());
  if (options_.useMask) {
    container_->setMask(mask_);
    container_->parent()->addChild(mask_);
  }
}

void MouseScrollbar::release() {
  rt::stage()->offAll(this);
  // The container is held weakly and may be gone already.
  if (container_) container_->offAll(this);
  thumb_->detach();
  thumb_->graphics().clear();
}

void MouseScrollbar::setValue(int value) {
  // During a drag the next frame works the value out from the press again and replaces this one.
  value_ = value;
  suitValue();
}

void MouseScrollbar::setMaxPixel(int length) {
  options_.maxPixel = length;
  suitValue();
}

void MouseScrollbar::setMouseActionArea(const rt::Rect& area) {
  options_.area = area;
  suitValue();
}

void MouseScrollbar::showBar(bool visible) { thumb_->setVisible(visible); }

rt::Point MouseScrollbar::pointer() const {
  return {std::trunc(container_->mouseX()), std::trunc(container_->mouseY())};
}

void MouseScrollbar::onStagePress(const rt::PointerEvent& event) {
  // A press on a window that stands over the list belongs to that window: it clears the last drag, and drags nothing
  // beneath. A press that met no node at all finds nothing over the list.
  const auto target = event.target().as<rt::Node>();
  const bool covered = target && container_ && target.get() != rt::stage().get() && !target->isWithin(*container_);
  if (!covered) return onMouseDown();
  hasDragged_ = false;
  isPressed_ = false;
}

void MouseScrollbar::onMouseDown() {
  // Cleared before the area is tested, so a press outside it also ends the memory of the last
  // drag.
  hasDragged_ = false;
  if (!container_) return;
  const rt::Point point = pointer();
  const rt::Rect& area = options_.area;
  if (point.x < area.x || point.x > area.right() || point.y < area.y || point.y > area.bottom()) return;
  isPressed_ = true;
  // Both points start equal, so the first frame's movement is counted from the press.
  pressPoint_ = previousPoint_ = point;
  pressValue_ = value_;
}

void MouseScrollbar::onMouseUp() {
  // The press ends even when the scroller is disabled or the container is gone. A release without
  // a press in the area changes nothing.
  if (!std::exchange(isPressed_, false) || !isEnabled_ || !container_) return;
  // Only the value catches up: the coasting goes on from the last frame's movement.
  const rt::Point way = pointer() - pressPoint_;
  value_ = pressValue_ - rt::toInt(along(way));
  if (std::abs(way.x) > kClickSlack || std::abs(way.y) > kClickSlack) hasDragged_ = true;
  suitValue();
}

void MouseScrollbar::onFrame() {
  if (isPressed_ && isEnabled_) {
    follow();
  } else {
    coast();
  }
  // Needed in each frame, since following and coasting can both run past the ends.
  suitValue();
  if (!options_.onValueChange || value_ == reportedValue_) return;
  // Noted before the call, so that a value set by the callback itself is reported in the next
  // frame.
  reportedValue_ = value_;
  options_.onValueChange(this);
}

void MouseScrollbar::follow() {
  const rt::Point point = pointer();
  const rt::Point way = point - pressPoint_;
  // The way since the last frame only, for `coast` to go on from. A pointer held still for a frame
  // leaves 0, and then nothing coasts.
  movement_ = rt::toInt(along(point - previousPoint_));
  // Content moves with the pointer, so the value moves against it: pressed at value 100, a drag
  // from y 200 up to 150 gives 150.
  value_ = pressValue_ - rt::toInt(along(way));
  previousPoint_ = point;
  thumb_->setAlpha(1);
  if (std::abs(way.x) > kClickSlack || std::abs(way.y) > kClickSlack) hasDragged_ = true;
}

void MouseScrollbar::coast() {
  // Never more than the movement itself, so it stops at 0 instead of turning back. From a movement
  // of -5 with a brake of 1, the value grows by 4, 3, 2 and 1, then rests.
  const int brake = std::min(options_.moveAccelerate, std::abs(movement_));
  movement_ -= movement_ > 0 ? brake : -brake;
  value_ -= movement_;
  // A full thumb fades out in about 20 frames.
  thumb_->setAlpha(std::max(0.0, thumb_->alpha() - 0.05));
}

void MouseScrollbar::suitValue() {
  const int visibleLength = rt::toInt(along({options_.area.width, options_.area.height}));
  int& length = options_.maxPixel;
  // Stored in the options, so a length raised here stays raised if the area shrinks later. It also
  // keeps the upper limit of the clamp from falling below 0.
  length = std::max(length, visibleLength);
  // Keeps a zero length from the remainder below and from the division in `drawThumb`.
  if (length <= 0) {
    value_ = 0;
    return;
  }
  // With a length of 400 and 100 visible, the value stays within 0 to 300. In a ring, 410 becomes
  // 10 and -30 becomes 370, but -450 becomes -50, as the remainder keeps its sign.
  value_ = options_.ring ? (value_ + length) % length : std::clamp(value_, 0, length - visibleLength);
  drawThumb(visibleLength);
}

void MouseScrollbar::drawThumb(int visibleLength) {
  // With 100 of 400 visible the scale is 0.25: the thumb is 25 long, and at the last value, 300,
  // it starts at 75 and ends with the area.
  const double scale = static_cast<double>(visibleLength) / options_.maxPixel;
  const double length = visibleLength * scale;
  const rt::Size size = options_.horizontal ? rt::Size{length, kThumbThickness} : rt::Size{kThumbThickness, length};
  // The shape is redrawn only when its size changes; its position is set each time.
  if (std::exchange(thumbSize_, size) != size) {
    rt::Graphics& pen = thumb_->graphics();
    pen.clear();
    pen.beginFill(0x888888);
    pen.drawRoundRect(0, 0, size.width, size.height, kThumbThickness / 2);
    pen.endFill();
  }
  const rt::Rect& area = options_.area;
  thumb_->setPosition(options_.horizontal ? rt::Point{area.x + value_ * scale, area.bottom() - kThumbInset}
                                          : rt::Point{area.right() - kThumbInset, area.y + value_ * scale});
}

}  // namespace kesra

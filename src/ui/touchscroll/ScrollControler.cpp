/*
 * Takes content through press, drag, glide and rest. A press only waits for the first move, which
 * starts the drag and a step per frame; that step follows the pointer while fllowMouse_ is set and
 * glides after the release, until both speeds are spent. Positions run from 0 down to view -
 * content, and they are read and written through contentPosition and setContentPosition, so real
 * and virtual scrolling share the same code.
 */
#include "ui/touchscroll/ScrollControler.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "ui/touchscroll/ScrollBar.h"
#include "ui/touchscroll/ScrollableContainer.h"

namespace kesra::touchscroll {
namespace {

/// A fling is measured in pixels per this many milliseconds, and then applied once a frame.
constexpr double kSpeedUnitMs = 20;
// Speeds from -3 to 3 count as standing still. This must stay above 1, because glide() adds a
// brake of 1 even to an axis that has stopped.
constexpr int kSlowestGlide = 4;

/// Content at or past one of its ends stops there.
void holdInRange(const ScrollAxis& axis, double& position, int& speed) {
  // View 300 and content 1000 give -700. Content smaller than the view gives 0, which pins it to
  // the start.
  const double farEnd = std::min(axis.view - axis.content, 0.0);
  if (position > farEnd && position < 0) return;
  position = std::clamp(position, farEnd, 0.0);
  speed = 0;
}

}  // namespace

ScrollControler::ScrollControler(const rt::Ref<rt::Container>& contentGroup, const rt::Ref<rt::Container>& container)
    : contentGroup_(contentGroup), container_(container) {}

void ScrollControler::onMade() {
  contentGroup_->on(rt::AddedToStage, {this, &ScrollControler::onAddedToStage});
  contentGroup_->on(rt::RemovedFromStage, {this, &ScrollControler::onRemovedFromStage});
}

rt::Point ScrollControler::pointer() const { return {container_->mouseX(), container_->mouseY()}; }

rt::Point ScrollControler::contentPosition() const {
  return useVirtualScroll ? virtualContentGroup : contentGroup_->position();
}

void ScrollControler::setContentPosition(rt::Point position) {
  if (useVirtualScroll) {
    virtualContentGroup = position;
  } else {
    contentGroup_->setPosition(position);
  }
}

void ScrollControler::onAddedToStage() {
  contentGroup_->on(rt::Press, {this, &ScrollControler::onPress});
  rt::stage()->on(rt::PointerLeave, {this, &ScrollControler::onPointerLeave});
}

void ScrollControler::onRemovedFromStage() {
  contentGroup_->off(rt::Press, {this, &ScrollControler::onPress});
  rt::stage()->offAll(this);
  // The step listener is removed here along with the stage listeners, so the drag is ended, the
  // content brought into range and its children made clickable again. END_SCROLL is not sent on
  // this path.
  fllowMouse_ = false;
  checkRanges();
  rest();
}

void ScrollControler::onPress() {
  rt::stage()->on(rt::Move, {this, &ScrollControler::beginDrag});
  rt::stage()->on(rt::Release, {this, &ScrollControler::onRelease});
}

void ScrollControler::beginDrag() {
  rt::stage()->off(rt::Move, {this, &ScrollControler::beginDrag});
  // The children get no pointer input from the first move until rest().
  contentGroup_->setMouseChildren(false);
  startPoint_ = pointer();
  startTime_ = rt::elapsedMs();
  // With the pointer at 120 and the content at -80 the offset is 200, so a pointer at 150 later
  // puts the content at -50.
  grabOffset_ = startPoint_ - contentPosition();
  fllowMouse_ = true;
  contentGroup_->on(rt::EnterFrame, {this, &ScrollControler::step});
  container_->emit(ScrollableContainer::START_SCROLL);
}

void ScrollControler::onRelease() {
  rt::stage()->off(rt::Move, {this, &ScrollControler::beginDrag});
  rt::stage()->off(rt::Release, {this, &ScrollControler::onRelease});

  // A tap is a fling without a way, so it catches gliding content.
  const rt::Point way = std::exchange(fllowMouse_, false) ? pointer() - startPoint_ : rt::Point{};
  const double units = (rt::elapsedMs() - startTime_) / kSpeedUnitMs;
  const auto fling = [&](const ScrollAxis& axis, double distance) {
    // 60 pixels in 100 ms are 5 units, so the speed is 12 with a brake of -1. The brake always
    // works against the way, and a release in the same millisecond gives no fling instead of a
    // division by zero.
    return Glide{axis.scrollEnabled && units > 0 ? rt::toInt(distance / units) : 0, distance <= 0 ? 1 : -1};
  };
  glideX_ = fling(horizontal, way.x);
  glideY_ = fling(vertical, way.y);
  // A drag may pull content past its ends, since follow() does not clamp. Here it jumps back, and
  // that axis loses its fling.
  checkRanges();
}

void ScrollControler::onPointerLeave() {
  fllowMouse_ = false;
  checkRanges();
}

void ScrollControler::step() {
  if (fllowMouse_) {
    follow();
  } else {
    glide();
  }
}

void ScrollControler::follow() {
  const rt::Point held = pointer() - grabOffset_, present = contentPosition();
  setContentPosition({horizontal.scrollEnabled ? held.x : present.x, vertical.scrollEnabled ? held.y : present.y});
  redrawBar();
}

void ScrollControler::glide() {
  for (Glide* axis : {&glideX_, &glideY_}) {
    // A fling of 12 moves 12, 11 and so on down to 4, 72 pixels in all, and is cut off at 3.
    if (std::abs(axis->speed) < kSlowestGlide) axis->speed = 0;
  }
  if (speedX() == 0 && speedY() == 0) {
    rest();
    container_->emit(ScrollableContainer::END_SCROLL);
    return;
  }
  setContentPosition(contentPosition() + rt::Point{1.0 * speedX(), 1.0 * speedY()});
  checkRanges();
  // An axis that checkRanges() has just stopped gets a speed of 1 or -1 here, which the next frame
  // sets back to 0 before it moves anything.
  for (Glide* axis : {&glideX_, &glideY_}) axis->speed += axis->brake;
  redrawBar();
}

void ScrollControler::rest() {
  glideX_ = glideY_ = {};
  if (scrollBarRef) scrollBarRef->clear();
  contentGroup_->setMouseChildren(true);
  // This ends the per-frame work; only beginDrag() starts it again.
  contentGroup_->off(rt::EnterFrame, {this, &ScrollControler::step});
}

void ScrollControler::checkRanges() {
  rt::Point position = contentPosition();
  holdInRange(horizontal, position.x, glideX_.speed);
  holdInRange(vertical, position.y, glideY_.speed);
  setContentPosition(position);
}

void ScrollControler::redrawBar() {
  if (scrollBarRef) scrollBarRef->update(contentPosition().x, contentPosition().y);
}

}  // namespace kesra::touchscroll

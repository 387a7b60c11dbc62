/*
 * Scrolls a box by moving its scroll rectangle, with the scroll bar's value as the target
 * position. Wheel, drag, flick and page calls set that value first, and a short tween then brings
 * the rectangle to it. Presses are watched on the stage while the view is on it; an accepted press
 * adds move and release listeners, which stay until the press ends or the view leaves the stage.
 * The content's length must be set for the bar to have a matching range.
 */
#include "ui/list/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "engine/display/HScrollBar.h"
#include "engine/display/VScrollBar.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/list/ScrollBarSkin.h"

namespace kesra {
namespace {

// Listening on the stage in the capture phase lets the view see a press or release before the
// widgets inside it do.
constexpr rt::Listening kAheadOfContent{.capture = true, .priority = 1000};

/// A release faster than this, in pixels per millisecond, scrolls on by what the pointer would cover in kFlickMs.
constexpr double kFlickSpeed = 1;
constexpr double kFlickMs = 200;

}  // namespace

ScrollView::ScrollView(int type, double width, double height)
    : view_{std::trunc(width), std::trunc(height)}, isVertical_(type == kVertical), box_(rt::make<Sprite>()) {}

void ScrollView::onMade() {
  Sprite::onMade();
  // The call names Sprite because a subclass may send addChild into the box, as Panel does, and
  // the box would then be added to itself. The bar is added after the box and so lies above it.
  Sprite::addChild(box_);
  createScrollBar();
  on(rt::AddedToStage, {this, &ScrollView::watchPresses});
  on(rt::RemovedFromStage, {this, &ScrollView::unwatchStage});
  on(rt::Wheel, {this, &ScrollView::onWheel});
}

void ScrollView::onWheel(rt::PointerEvent& event) {
  // Where the bar shows, the wheel moves it as its arrows do, a notch at a time: away from the player towards the
  // start, towards him towards the end. A hidden bar leaves the list to the finger.
  if (event.delta == 0 || !scrollbar_->visible() || !scrollbar_->mouseEnabled()) return;
  // A positive delta lowers the value by one line and a negative one raises it.
  scrollbar_->setValue(scrollbar_->value() + (event.delta > 0 ? -1 : 1) * scrollbar_->lineSize());
  glideToBar();
}

void ScrollView::createScrollBar() {
  // The bar lies 20 pixels in from the far edge and leaves 2 pixels free at both ends: a view 300
  // high gets a bar of 296.
  if (isVertical_) {
    scrollbar_ = rt::make<VScrollBar>(nullptr, view_.width - 20, 2);
    scrollbar_->setHeight(view_.height - 4);
  } else {
    scrollbar_ = rt::make<HScrollBar>(nullptr, 2, view_.height - 20);
    scrollbar_->setWidth(view_.width - 4);
  }
  scrollbar_->setLineSize(50);
  scrollbar_->on(rt::Change, {this, &ScrollView::glideToBar});
  if (isWebBuild()) skinScrollBar(scrollbar_, isVertical_);
  Sprite::addChild(scrollbar_);
}

void ScrollView::setScrollBarType(int type) {
  const bool shown = type == 0;
  // A hidden bar still holds the position, so drag, flick and page calls go on working through it.
  scrollbar_->setVisible(shown);
  scrollbar_->setMouseEnabled(shown);
  scrollbar_->setMouseChildren(shown);
  // The bar makes itself visible again whenever it draws.
  scrollbar_->setAlpha(shown ? 1 : 0);
}

void ScrollView::dispose() {
  // The stage listeners and the tween both refer to this view, so they are removed before the base
  // class is disposed.
  unwatchStage();
  rt::killTweensOf(this);
  Sprite::dispose();
}

// Position

double ScrollView::scrollPosition() const { return scrollbar_->value(); }

double ScrollView::scrollMaximum() const { return scrollbar_->maximum(); }

void ScrollView::setContentLength(double length) {
  const double view = along(view_);
  // A view of 300 over content of 900 gives a thumb of one third and a maximum of 600. Content
  // that fits gets a maximum of 1, and a length of 0 is kept out of the division.
  scrollbar_->setThumbPercent(length > 0 ? view / length : 1);
  scrollbar_->setMaximum(length > view ? length - view : 1);
  scrollbar_->setPageSize(static_cast<int>(view));
  scrollbar_->setLineSize(88);
  // This has to follow setMaximum, since it reads the new maximum back from the bar.
  if (isAutoBottom_) scrollbar_->setValue(scrollMaximum());
}

void ScrollView::nextPage() { scrollTo(scrollPosition() - pageStep()); }

void ScrollView::upPage() { scrollTo(scrollPosition() + pageStep()); }

void ScrollView::scrollTo(double position) {
  scrollbar_->setValue(position);
  glideToBar();
}

void ScrollView::glideToBar() {
  // The glide starts at the window's present offset, not at the last target, so a call in the
  // middle of a glide causes no jump.
  rt::tweenValue(this, "updateScrollValue", updateScrollValue(), scrollPosition(), 0.2s,
                 {this, &ScrollView::setUpdateScrollValue});
}

// Before the first scroll the box has no rectangle, and the offset counts as 0.
double ScrollView::updateScrollValue() const { return along(box_->scrollRect().value_or(rt::Rect{}).topLeft()); }

void ScrollView::setUpdateScrollValue(double offset) {
  box_->setScrollRect(rt::Rect{isVertical_ ? 0 : offset, isVertical_ ? offset : 0, view_.width, view_.height});
}

// Drag and flick

void ScrollView::watchPresses() { rt::stage()->on(rt::Press, {this, &ScrollView::onPress}, kAheadOfContent); }

void ScrollView::unwatchStage() {
  rt::stage()->off(rt::Press, {this, &ScrollView::onPress}, kAheadOfContent);
  // Leaving the stage in mid-press must also drop the move and release listeners, which sit on the
  // stage and not on this view.
  endPress();
}

bool ScrollView::isOverContent(rt::Point point) const {
  // The bar may lie over the box, so its area is excluded; otherwise pulling the thumb would drag
  // the content too.
  return box_->hitTestPoint(point) && !scrollbar_->hitTestPoint(point);
}

void ScrollView::onPress(const rt::PointerEvent& event) {
  if (!isDragScroll_ || !acceptsPressOn(event.target().as<rt::Node>())) return;
  const auto root = rt::stage();
  root->on(rt::Move, {this, &ScrollView::onMove}, {.capture = true, .priority = 100});
  root->on(rt::Release, {this, &ScrollView::onRelease}, kAheadOfContent);
  // A release on the bare stage has no capture phase.
  root->on(rt::Release, {this, &ScrollView::onRelease});
  const rt::Point point{event.stageX, event.stageY};
  // A press elsewhere leaves mouseInfo_ empty. It then neither drags nor flicks, but its release
  // still reaches onReleased.
  if (isOverContent(point)) mouseInfo_ = Press{point, rt::elapsedMs()};
}

void ScrollView::onMove(const rt::PointerEvent& event) {
  const rt::Point point{event.stageX, event.stageY};
  if (!mouseInfo_ || !isOverContent(point)) return;
  // The first move only records its point. From the second on, the content follows the pointer:
  // going from y 200 to 190 in a vertical view adds 10 to the position.
  if (const auto previous = std::exchange(mouseInfo_->lastMove, point)) {
    scrollTo(scrollPosition() + along(*previous - point));
    setDragging(true);
  }
}

void ScrollView::onRelease(const rt::PointerEvent& event) {
  // Copied first, because endPress clears mouseInfo_.
  const std::optional<Press> press = mouseInfo_;
  endPress();
  const rt::Point point{event.stageX, event.stageY};
  if (press && isOverContent(point)) flick(*press, point);
  onReleased();
}

void ScrollView::flick(const Press& press, rt::Point releasePoint) {
  const double distance = std::trunc(along(press.point - releasePoint));
  // The speed is the average over the whole press: 150 pixels in 100 ms is 1.5 per ms, which
  // scrolls on by 300. The floor of 1 ms keeps a release in the same instant from dividing by
  // zero.
  const double time = std::max(rt::elapsedMs() - press.time, 1.0);
  if (std::abs(distance / time) > kFlickSpeed) scrollTo(scrollPosition() + distance / time * kFlickMs);
  ValtekDebug::log(scrollPosition(), distance, time);
}

// Also runs when no press is under way, so a setDragging override must accept false without an
// earlier true.
void ScrollView::endPress() {
  const auto root = rt::stage();
  root->off(rt::Move, {this, &ScrollView::onMove}, {.capture = true});
  root->off(rt::Release, {this, &ScrollView::onRelease}, kAheadOfContent);
  root->off(rt::Release, {this, &ScrollView::onRelease});
  mouseInfo_.reset();
  setDragging(false);
}

}  // namespace kesra

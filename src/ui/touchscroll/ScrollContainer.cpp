/*
 * Scrolls by shifting the y of a clip rectangle while the container itself stays put. A press adds
 * the move and release listeners, each move applies the way since the last one, and the release
 * removes them again.
 */
#include "ui/touchscroll/ScrollContainer.h"

#include "runtime/display/Stage.h"

namespace kesra::touchscroll {

ScrollContainer::ScrollContainer(const rt::Ref<rt::Container>& container, const rt::Ref<rt::Stage>& stage)
    : container_(container), stage_(stage), viewport_{0, 0, container->width(), container->height()} {}

void ScrollContainer::onMade() {
  Sprite::onMade();
  applyViewport();
  stage_->on(rt::Press, {this, &ScrollContainer::onPress});
}

void ScrollContainer::setWidth(double width) {
  viewport_.width = width;
  applyViewport();
}

void ScrollContainer::setHeight(double height) {
  viewport_.height = height;
  applyViewport();
}

void ScrollContainer::onPress(const rt::PointerEvent& event) {
  startY_ = event.stageY;
  stage_->on(rt::Move, {this, &ScrollContainer::scrollStep});
  stage_->on(rt::Release, {this, &ScrollContainer::onRelease});
}

void ScrollContainer::onRelease(const rt::PointerEvent& event) {
  stage_->off(rt::Move, {this, &ScrollContainer::scrollStep});
  stage_->off(rt::Release, {this, &ScrollContainer::onRelease});
  scrollStep(event);
}

void ScrollContainer::scrollStep(const rt::PointerEvent& event) {
  // startY_ takes the new position in the same step, so each event counts only its own way. A drag
  // from 300 up to 280 moves the view 20 further down the content.
  viewport_.y -= event.stageY - std::exchange(startY_, event.stageY);
  if (viewport_.y < 0) {
    viewport_.y = 0;
  } else if (viewport_.bottom() > realHeight) {
    // With a real height of 500 and a view of 200, y stops at 300. An unset height is NaN, which
    // makes the comparison false.
    viewport_.y = realHeight - viewport_.height;
  }
  applyViewport();
}

void ScrollContainer::applyViewport() {
  if (container_) container_->setScrollRect(viewport_);
}

void ScrollContainer::dispose() {
  // The listeners sit on the stage, not on this node, so they have to be taken off there.
  stage_->offAll(this);
  container_.reset();
  Sprite::dispose();
}

}  // namespace kesra::touchscroll

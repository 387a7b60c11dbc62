/*
 * Lays covers out in a row around a selected one and moves them when the selection changes.
 * Settings and new data lead to layout, which puts covers in place at once; setSelectedIndex
 * instead gives them end poses and lets animate move them frame by frame, then emits SELECT.
 * Clicks and swipes both end in setSelectedIndex. poseOf is the single source of positions for
 * both ways.
 */
#include "ui/coverflow/CoverFlow.h"

#include <algorithm>
#include <cmath>

#include "engine/utils/Util.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {
namespace {

constexpr double kMovementMs = 1200;
/// Pixels per millisecond.
constexpr double kSwipeSpeed = 0.2;
constexpr rt::Listening kAheadOfCovers{.capture = true, .priority = 1000};

double orDefault(double value, double fallback) { return std::isnan(value) ? fallback : value; }

}  // namespace

CoverFlow::CoverFlow(double width, double height)
    : coversContainer_(rt::make<rt::Container>()), background_(rt::make<rt::Shape>()), size_{width, height} {}

void CoverFlow::onMade() {
  addChild(background_);
  addChild(coversContainer_);
  drawBackground();
  setScrollRect(rt::Rect{0, -5, size_.width, size_.height});
  placeEye();
  on(rt::Render, {this, &CoverFlow::layout});
  on(rt::Press, {this, &CoverFlow::onPress}, kAheadOfCovers);
  on(rt::RemovedFromStage, {this, &CoverFlow::endSwipe});
}

void CoverFlow::setData(const std::vector<CoverData>& entries) {
  for (const CoverData& entry : entries) {
    const auto cover = rt::make<Cover>("", entry, backgroundColor_);
    // The index is taken before the cover joins covers_, so it is the cover's own position.
    // Further calls append, and the numbering goes on.
    cover->on(rt::Click, {this, [this, index = count()] { setSelectedIndex(index); }});
    coversContainer_->addChild(cover);
    covers_.push_back(cover);
  }
  layout();
}

rt::Ref<Cover> CoverFlow::getSelectCover() const {
  // The check is needed because setSelectedIndex stores any index while there are no covers.
  return selectedIndex_ >= 0 && selectedIndex_ < count() ? covers_[selectedIndex_] : nullptr;
}

// Settings

void CoverFlow::resize(rt::Size size) {
  size_ = size;
  drawBackground();
  setScrollRect(rt::Rect{0, 0, size_.width, size_.height});
  placeEye();
  requestLayout();
}

// The eye shares its x with the selected cover's centre in poseOf, so the two must change
// together.
void CoverFlow::placeEye() { setPerspective(rt::Perspective{.center = {size_.width / 2, size_.height - 190}}); }

void CoverFlow::setBackgroundColor(std::uint32_t color) {
  backgroundColor_ = color;
  drawBackground();
  for (const auto& cover : covers_) cover->setBackgroundColor(color);
}

void CoverFlow::setBackgroundAlpha(double alpha) {
  backgroundAlpha_ = alpha;
  drawBackground();
}

void CoverFlow::drawBackground() {
  background_->graphics().clear();
  Util::fillRect(background_->graphics(), {0, 0, size_.width, size_.height}, backgroundColor_, backgroundAlpha_);
}

void CoverFlow::setCenterMargin(double margin) {
  // NaN selects the default and must be replaced first, as std::max would let it through. Negative
  // values become 0.
  centerMargin_ = std::max(orDefault(margin, DEFAULT_CENTER_MARGIN), 0.0);
  requestLayout();
}

void CoverFlow::setHorizontalSpacing(double spacing) {
  horizontalSpacing_ = std::max(orDefault(spacing, DEFAULT_HORIZONTAL_SPACING), 0.0);
  requestLayout();
}

void CoverFlow::setBackRowDepth(double depth) {
  backRowDepth_ = std::max(orDefault(depth, DEFAULT_BACK_ROW_DEPTH), 0.0);
  requestLayout();
}

void CoverFlow::setBackRowAngle(double degrees) {
  // The sign is dropped because poseOf gives each side its own: -120 becomes 120 and is then
  // capped at 90.
  backRowAngle_ = std::min(std::abs(orDefault(degrees, DEFAULT_BACK_ROW_ANGLE)), 90.0);
  requestLayout();
}

void CoverFlow::setVerticalOffset(double offset) {
  verticalOffset_ = orDefault(offset, DEFAULT_VERTICAL_OFFSET);
  requestLayout();
}

// Layout and movement

void CoverFlow::requestLayout() {
  // Off the stage nothing is requested; the new setting is merely stored for the next layout.
  if (isOnStage()) stage()->invalidate();
}

Cover::Pose CoverFlow::poseOf(int index) const {
  const double centre = size_.width / 2;
  if (index == selectedIndex_) return {centre, 0, 0};
  const double side = index < selectedIndex_ ? -1 : 1;
  // With a width of 800, a margin of 60, a spacing of 30 and cover 2 selected, cover 4 stands at
  // 400 + 120 = 520 and cover 1 at 400 - 90 = 310.
  const double distance = centerMargin_ + std::abs(index - selectedIndex_) * horizontalSpacing_;
  return {centre + side * distance, side * backRowAngle_, backRowDepth_};
}

void CoverFlow::layout() {
  const double y = size_.height - 90 + verticalOffset_ - (isFullHdScreen() ? 100 : 0);
  for (int index = 0; index < count(); ++index) {
    const rt::Ref<Cover>& cover = covers_[index];
    const int places = std::abs(index - selectedIndex_);
    cover->setPose(poseOf(index));
    cover->setY(y);
    // A higher child index is drawn in front. Of five covers with the third selected, that one
    // gets 4, its neighbours 3 and the outer ones 2.
    coversContainer_->setChildIndex(cover, std::max(count() - (places + 1), 0));
    if (places > 0) cover->setDropOff(places / 10.0);
  }
}

void CoverFlow::setSelectedIndex(int index) {
  selectedIndex_ = index;
  if (covers_.empty()) return;
  // An index out of range on either side selects the last cover, so callers stepping back must
  // stop at 0 themselves.
  if (index < 0 || index >= count()) selectedIndex_ = count() - 1;
  startTime_ = rt::elapsedMs();
  determineLayout();
  on(rt::EnterFrame, {this, &CoverFlow::animate});
}

void CoverFlow::determineLayout() {
  // Covers added during a movement have no end pose yet, so animate goes only as far as this
  // count.
  animatedCount_ = count();
  for (int index = 0; index < count(); ++index) covers_[index]->setEndPose(poseOf(index));
}

void CoverFlow::animate() {
  const double elapsed = rt::elapsedMs() - startTime_;
  if (elapsed > kMovementMs) {
    // The listener goes before SELECT is emitted, so a handler that selects another cover can
    // start a new movement.
    off(rt::EnterFrame, {this, &CoverFlow::animate});
    emit(SELECT);
    return;
  }
  for (int index = 0; index < animatedCount_; ++index) covers_[index]->updateTween(elapsed, kMovementMs);
  depthSort();
}

void CoverFlow::depthSort() {
  auto nearestFirst = covers_;
  // Sorts a copy, since the order of covers_ is the numbering. At equal distances the lower index
  // comes first and ends up in front.
  std::ranges::stable_sort(nearestFirst, {}, [this](const auto& cover) { return std::abs(cover->x() - width() / 2); });
  int position = count();
  for (const auto& cover : nearestFirst) coversContainer_->setChildIndex(cover, --position);
}

// Swipe

void CoverFlow::onPress(const rt::PointerEvent& event) {
  rt::stage()->on(rt::Release, {this, &CoverFlow::onRelease}, kAheadOfCovers);
  // A release on the bare stage has no capture phase.
  rt::stage()->on(rt::Release, {this, &CoverFlow::onRelease});
  // A press outside the strip leaves swipe_ as it is, and a release without a swipe does nothing.
  if (hitTestPoint({event.stageX, event.stageY})) swipe_ = Swipe{event.stageX, rt::elapsedMs()};
}

void CoverFlow::onRelease(const rt::PointerEvent& event) {
  // Copied because endSwipe clears swipe_. It also removes both release listeners.
  const std::optional<Swipe> swipe = swipe_;
  endSwipe();
  if (!swipe || !hitTestPoint({event.stageX, event.stageY})) return;
  // Positive means a move to the left: from 300 to 200 in 250 ms gives 0.4, above kSwipeSpeed, and
  // selects the next cover.
  const double speed = std::trunc(swipe->x - event.stageX) / (rt::elapsedMs() - swipe->time);
  if (speed > kSwipeSpeed) setSelectedIndex(selectedIndex_ + 1);
  if (speed < -kSwipeSpeed) setSelectedIndex(std::max(selectedIndex_ - 1, 0));
}

void CoverFlow::endSwipe() {
  // Takes away everything this strip listens to on the stage, so any other stage listener added
  // for it would go too.
  rt::stage()->offAll(this);
  swipe_.reset();
}

}  // namespace kesra

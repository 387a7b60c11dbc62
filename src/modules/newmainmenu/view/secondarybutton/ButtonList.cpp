#include "modules/newmainmenu/view/secondarybutton/ButtonList.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "modules/newmainmenu/view/ButtonMotion.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "ui/list/MouseScrollbar.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::newmainmenu {
namespace {

constexpr double kColumnWidth = 90, kColumnTop = 6;
constexpr int kColumnHeight = 363;
/// Five buttons fit.
constexpr int kLongestStillColumn = 375;
/// How far a column turns in a frame as it comes to rest on a whole row.
constexpr int kSettleStep = 6;

MouseScrollbarOptions columnScrolling(bool ring) {
  const double k = wideScale();
  return {.area = {0, kColumnTop, kColumnWidth * k, kColumnHeight * k},
          .maxPixel = kColumnHeight,
          .moveAccelerate = 10,
          .useMask = true,
          .ring = ring,
          .hearStagePresses = false};
}

/// How wide a place's pressable control is at the place's own size. What else stands on the place, such as the guide's
/// arrow and its label beside the button, takes no room in a cell.
double controlWidth(const rt::Node& place) {
  const auto* container = dynamic_cast<const rt::Container*>(&place);
  double left = 0, right = 0;
  bool found = false;
  if (container) {
    for (const auto& child : container->children()) {
      if (!child.is<Button>() && !child.is<StateImage>() && !child.is<ToggleButton>()) continue;
      left = found ? std::min(left, child->x()) : child->x();
      right = found ? std::max(right, child->x() + child->width()) : child->x() + child->width();
      found = true;
    }
  }
  return found ? right - left : place.width() / place.scaleX();
}

}  // namespace

void ButtonList::add(const rt::Ref<rt::Node>& button) {
  if (!button) return;
  buttons_.push_back(button);
  layoutPlaces_.push_back(button->position());
}

bool ButtonList::contains(const rt::Ref<rt::Node>& button) const { return std::ranges::count(buttons_, button) > 0; }

int ButtonList::shownCount() const {
  return static_cast<int>(std::ranges::count_if(buttons_, [](const auto& button) { return button->visible(); }));
}

bool ButtonList::step(bool snap) {
  bool moving = false;
  for (int n = 0; const auto& button : buttons_) {
    if (button->visible()) moving |= stepTowards(*button, placeOf(n++), snap);
  }
  return moving;
}

bool ButtonGrid::step(bool snap) {
  // A highlight may stand out of a button by a few pixels, so only one half as wide again as a cell is too large.
  constexpr double kWidestFit = 1.5;
  for (const auto& button : buttons_) {
    if (button->scaleX() <= 0) continue;
    const double width = controlWidth(*button);
    double scale = 1;
    while (width * scale > kWidestFit * cell_.width) scale /= 2;
    if (scale != button->scaleX()) button->setScale(scale);
  }
  return ButtonList::step(snap);
}

int ButtonGrid::rowLength() const {
  const auto fitFrom = [&](double left, int most) {
    return std::clamp(static_cast<int>(std::floor((first_.x - left) / cell_.width)) + 1, 1, most);
  };
  const int full = screenLeft_ ? fitFrom(*screenLeft_, perRow_) : perRow_;
  if (!leftmost_) return full;
  const int fit = fitFrom(*leftmost_, full);
  const int rows = (std::max(shownCount(), 1) + fit - 1) / fit;
  return first_.y + rows * cell_.height <= bottom_ ? fit : full;
}

rt::Point ButtonGrid::placeOf(int n) const {
  const int perRow = rowLength(), row = n / perRow, column = n % perRow;
  return {first_.x - column * cell_.width, first_.y + row * cell_.height};
}

ButtonColumn::ButtonColumn(const rt::Ref<rt::Container>& viewRoot, int rowHeight, bool ring)
    : viewRoot_(viewRoot),
      scroller_(rt::make<MouseScrollbar>(viewRoot, columnScrolling(ring))),
      rowHeight_(rowHeight),
      ring_(ring) {
  // The column's plate hears the wheel too, between the buttons.
  const rt::Ref<rt::Container> column = viewRoot_->parent();
  (column ? column : viewRoot_)->on(rt::Wheel, {this, &ButtonColumn::onWheel});
}

bool ButtonColumn::step(bool snap) {
  for (const auto& button : buttons_) {
    if (button->visible() && button->parent() != viewRoot_) viewRoot_->addChild(button);
  }
  settle();
  const bool moving = ButtonList::step(snap);
  scroller_->setMaxPixel(shownCount() * rowHeight_);
  showEnds();
  if (backdrop_) {
    // What the full plate leaves below its fifth button, it leaves below the last one; the sign at the foot stands on
    // the plate below the window.
    const double margin = std::max(0.0, fullBackdrop_ - kLongestStillColumn * wideScale());
    double height = std::min(fullBackdrop_, std::max(shownCount(), 1) * rowHeight_ + margin);
    if (below_ && below_->visible()) height = std::max(height, below_->y() + below_->height() + margin);
    if (backdrop_->height() != height) backdrop_->setHeight(height);
  }
  return moving;
}

void ButtonColumn::markEnds(const rt::Ref<rt::Node>& above, const rt::Ref<rt::Node>& below) {
  above_ = above, below_ = below;
  const rt::Ref<rt::Container> column = viewRoot_->parent();
  for (const auto& sign : {above_, below_}) {
    if (!sign) continue;
    // A list's signs are arrows, and a press on one turns the column a row that way; a ring's leave the presses to
    // the buttons beneath.
    sign->setMouseEnabled(!ring_);
    if (column) column->addChild(sign);
    sign->setVisible(false);
  }
  if (ring_) return;
  if (above_) above_->on(rt::Click, {this, &ButtonColumn::onAboveClick});
  if (below_) below_->on(rt::Click, {this, &ButtonColumn::onBelowClick});
}

void ButtonColumn::onAboveClick() { turn(-1); }

void ButtonColumn::onBelowClick() { turn(1); }

void ButtonColumn::turn(int rows) {
  if (rowHeight_ <= 0 || !overflows()) return;
  scroller_->clearMovement();
  scroller_->setValue(scroller_->value() + rows * rowHeight_);
}

void ButtonColumn::showEnds() {
  // A ring has no ends; a list shows buttons beyond its top once it is turned from its first row, and beyond its foot
  // until its last row stands in the window.
  const bool turns = !ring_ && overflows();
  const int value = scroller_->value();
  if (above_) above_->setVisible(turns && value > 0);
  if (below_) below_->setVisible(turns && value + kLongestStillColumn * wideScale() < scroller_->maxPixel());
}

bool ButtonColumn::overflows() const { return scroller_->maxPixel() > kLongestStillColumn * wideScale(); }

void ButtonColumn::fitBackdrop(const rt::Ref<rt::Node>& backdrop) {
  backdrop_ = backdrop;
  if (backdrop_) fullBackdrop_ = backdrop_->height();
}

void ButtonColumn::settle() {
  // Once a swipe has coasted out, the column turns on to the nearer whole row, so that no button rests cut by the
  // window's edges.
  if (!scroller_->atRest() || rowHeight_ <= 0 || !overflows()) return;
  const int value = scroller_->value();
  const int past = ((value % rowHeight_) + rowHeight_) % rowHeight_;
  if (past == 0) return;
  const int way = past < rowHeight_ - past ? -past : rowHeight_ - past;
  scroller_->setValue(value + std::clamp(way, -kSettleStep, kSettleStep));
}

void ButtonColumn::onWheel(rt::PointerEvent& event) {
  // A notch away from the player brings the buttons above the window into it, a notch towards him those below.
  if (event.delta != 0) turn(event.delta > 0 ? -1 : 1);
}

rt::Point ButtonColumn::placeOf(int n) const {
  const int length = scroller_->maxPixel();
  if (!overflows()) return ButtonList::placeOf(n);
  if (!ring_) return {0, static_cast<double>(n * rowHeight_ - scroller_->value())};
  // A ring lays its rows out from a row above the window, so that a swipe downwards always has a button to bring in
  // at the top. Counted from that row, the first button stands in the window's top row while the ring is unturned,
  // and the last one waits above it.
  return {0, std::fmod(length - scroller_->value() + (n + 1) * rowHeight_, length) - rowHeight_};
}

}  // namespace kesra::newmainmenu

/*
 * Maps a value in a range to a handle's place on a track, and back. value_ holds the unrounded
 * value, while value() rounds it to tick_ when that is positive. setValue() clamps and moves the
 * handle without an event; track presses and drags come from the pointer and emit rt::Change.
 * Subclasses can alter the handle's length, its direction and the track press through virtual
 * methods, so both conversions go by travel(), the room the handle has to move in.
 */
#include "engine/display/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Scale9SimpleStateButton.h"
#include "engine/display/Style.h"
#include "engine/utils/Util.h"
#include "runtime/display/Stage.h"

namespace kesra {

Slider::Slider(std::string_view orientation, const rt::Ref<rt::Container>& parent, double x, double y,
               Listener<rt::Event> onChange)
    : Component(parent, x, y),
      back_(rt::make<Sprite>()),
      handle_(rt::make<Sprite>()),
      stateButton_(rt::make<Scale9SimpleStateButton>()),
      thumbIcon_(rt::make<Image>()),
      onChange_(std::move(onChange)),
      horizontal_(orientation == HORIZONTAL) {}

void Slider::onMade() {
  Component::onMade();
  if (onChange_) on(rt::Change, onChange_);
}

void Slider::initComponent() {
  Component::initComponent();
  const rt::Size size = oriented(100, 10);
  setSize(size.width, size.height);
}

void Slider::addChildren() {
  back_->setFilters({getShadow(2, true)});
  addChild(back_);

  // Keeps the icon from taking presses meant for the button under it.
  thumbIcon_->setMouseEnabled(false);
  thumbIcon_->setMouseChildren(false);
  handle_->addChild(stateButton_);
  handle_->addChild(thumbIcon_);
  handle_->setFilters({getShadow(1)});
  handle_->setButtonMode(true);
  handle_->on(rt::Press, {this, &Slider::beginDrag});
  addChild(handle_);
}

void Slider::dispose() {
  // A drag in progress has listeners on the stage, which must be gone before the slider is.
  endDrag();
  Component::dispose();
}

// The value

double Slider::value() const { return tick_ > 0 ? rt::roundHalfUp(value_ / tick_) * tick_ : value_; }

void Slider::setValue(double value) {
  const auto [lowest, highest] = std::minmax(minimum_, maximum_);
  // std::clamp would let NaN through. The bounds are sorted above, so that a range from 10 to 0
  // works too.
  value_ = std::isnan(value) ? minimum_ : std::clamp(value, lowest, highest);
  positionHandle();
}

void Slider::setMinimum(double minimum) {
  minimum_ = minimum;
  setValue(value_);
}

void Slider::setMaximum(double maximum) {
  maximum_ = maximum;
  setValue(value_);
}

void Slider::setSliderParams(double minimum, double maximum, double value) {
  // The value goes last, so that it is clamped to the final range: turning 0 to 10 at 5 into 20 to
  // 30 first moves the old value to 10 and then to 20.
  setMinimum(minimum);
  setMaximum(maximum);
  setValue(value);
}

// The handle's place

rt::Size Slider::oriented(double along, double across) const {
  return horizontal_ ? rt::Size{along, across} : rt::Size{across, along};
}

double Slider::travel() const { return std::max(trackLength() - handleLength(), 0.0); }

double Slider::handleOffset() const { return horizontal_ ? handle_->x() : handle_->y(); }

void Slider::moveHandleTo(double offset) { horizontal_ ? handle_->setX(offset) : handle_->setY(offset); }

void Slider::positionHandle() {
  // With a travel of 90, the value 25 in a range of 0 to 100 lands at 22.5, or at 67.5 when
  // reversed. An empty range counts as share 0, which avoids a division by zero.
  const double share = maximum_ == minimum_ ? 0 : (value_ - minimum_) / (maximum_ - minimum_);
  moveHandleTo(isReversed() ? travel() - share * travel() : share * travel());
}

double Slider::valueAtHandle() const {
  if (travel() == 0) return minimum_;
  const double offset = isReversed() ? travel() - handleOffset() : handleOffset();
  return offset / travel() * (maximum_ - minimum_) + minimum_;
}

// Drawing

void Slider::setBackClick(bool backClick) {
  backClick_ = backClick;
  // The press listener is added or removed in drawBack(), so the change needs a draw.
  invalidate();
}

void Slider::draw() {
  Component::draw();
  drawBack();
  // Goes before the two steps below, because an override may change the handle's length and the
  // button's size, which they read.
  drawHandle();
  centerThumbIcon();
  positionHandle();
}

void Slider::drawBack() {
  back_->graphics().clear();
  Util::fillRect(back_->graphics(), {0, 0, width(), height()}, Style::current().BACKGROUND);
  if (backClick_) {
    back_->on(rt::Press, {this, &Slider::onBackPress});
  } else {
    back_->off(rt::Press, {this, &Slider::onBackPress});
  }
}

void Slider::drawHandle() {
  handle_->graphics().clear();
  Util::fillRect(handle_->graphics(), {1, 1, thickness() - 2, thickness() - 2}, Style::current().BUTTON_FACE);
}

void Slider::centerThumbIcon() {
  if (!thumbIcon_->texture()) return;
  thumbIcon_->movePos((stateButton_->width() - thumbIcon_->width()) / 2,
                      (stateButton_->height() - thumbIcon_->height()) / 2);
}

// The pointer

void Slider::onBackPress() {
  onTrackPress(horizontal_ ? mouseX() : mouseY());
  emit(rt::Change);
}

void Slider::onTrackPress(double pointer) {
  moveHandleTo(std::clamp(pointer - handleLength() / 2, 0.0, travel()));
  value_ = valueAtHandle();
}

void Slider::beginDrag() {
  dragging_ = true;
  rt::stage()->on(rt::Move, {this, &Slider::followDrag});
  rt::stage()->on(rt::Release, {this, &Slider::endDrag});
  // No room across the track keeps the drag on one axis.
  const rt::Size limits = oriented(travel(), 0);
  handle_->startDrag(false, rt::Rect{0, 0, limits.width, limits.height});
}

void Slider::followDrag() {
  const double dragged = valueAtHandle();
  // Compares unrounded values, so the event can come while value() still rounds to the same tick.
  if (std::exchange(value_, dragged) != dragged) emit(rt::Change);
}

void Slider::endDrag() {
  // Lets both a release and dispose() call this; without a drag nothing happens.
  if (!std::exchange(dragging_, false)) return;
  rt::stage()->off(rt::Move, {this, &Slider::followDrag});
  rt::stage()->off(rt::Release, {this, &Slider::endDrag});
  handle_->stopDrag();
}

}  // namespace kesra

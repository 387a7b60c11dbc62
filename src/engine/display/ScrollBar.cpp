/*
 * Joins two arrow buttons and a slider into a scroll bar, and leaves the range, the value and the
 * thumb's share to the slider. Pointer input reaches the owner as rt::Change: the slider's own
 * event is sent on, and an arrow changes the slider's value and then emits. A resize or a new
 * handle skin runs draw(), which lays out the parts, redraws the slider and then decides what is
 * visible. isInStyle_ picks between the plain and the skinned layout. A held arrow runs on a delay
 * and then a repeating timer, both ended by releaseArrow().
 */
#include "engine/display/ScrollBar.h"

#include <array>

#include "engine/display/PushButton.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/display/ScrollSlider.h"
#include "engine/display/Style.h"
#include "engine/textures/Texture.h"
#include "engine/utils/Util.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace kesra {
namespace {

/// The thickness of a plain bar, and the side of its arrow buttons.
constexpr double kPlainSide = 10;
/// How far above its bottom edge a skinned vertical bar ends.
constexpr double kDownArrowLift = 2;
/// How much thicker than the bar the big background is.
constexpr double kBigBackgroundRim = 3;
constexpr std::uint32_t kBigBackgroundColor = 0xEEEEEE;
constexpr rt::Millis kRepeatDelay = 500ms;
constexpr rt::Millis kRepeatInterval = 100ms;

using ArrowCorners = std::array<rt::Point, 3>;
// Corners within a plain button of 10 by 10, the tip first. The down arrow mirrors the up arrow: a
// y of 3 becomes 7, and 6 becomes 4.
constexpr ArrowCorners kUpArrow{{{5, 3}, {7, 6}, {3, 6}}};
constexpr ArrowCorners kDownArrow{{{5, 7}, {7, 4}, {3, 4}}};
constexpr ArrowCorners kLeftArrow{{{3, 5}, {6, 7}, {6, 3}}};
constexpr ArrowCorners kRightArrow{{{7, 5}, {4, 7}, {4, 3}}};

void fillArrow(rt::Graphics& pen, const ArrowCorners& corners) {
  pen.beginFill(Style::current().DROPSHADOW, 0.5);
  pen.moveTo(corners[0].x, corners[0].y);
  pen.lineTo(corners[1].x, corners[1].y);
  pen.lineTo(corners[2].x, corners[2].y);
  pen.endFill();
}

}  // namespace

ScrollBar::ScrollBar(std::string_view orientation, const rt::Ref<rt::Container>& parent, double x, double y,
                     Listener<rt::Event> onChange)
    : Component(parent, x, y),
      bigBackground_(rt::make<Sprite>()),
      bigBackgroundImage_(rt::make<ScaleBitmap>()),
      slider_(rt::make<ScrollSlider>(orientation)),
      up_{rt::make<PushButton>(), rt::make<rt::Shape>()},
      down_{rt::make<PushButton>(), rt::make<rt::Shape>()},
      onChange_(std::move(onChange)),
      horizontal_(orientation == Slider::HORIZONTAL) {}

void ScrollBar::onMade() {
  Component::onMade();
  if (onChange_) on(rt::Change, onChange_);
}

void ScrollBar::initComponent() {
  Component::initComponent();
  horizontal_ ? setSize(100, kPlainSide) : setSize(kPlainSide, 100);
}

void ScrollBar::addChildren() {
  bigBackground_->addChild(bigBackgroundImage_);
  addChild(bigBackground_);
  slider_->on(rt::Change, {this, [this] { emit(rt::Change); }});
  addChild(slider_);
  addArrow(up_, -1);
  addArrow(down_, +1);
  drawTriangles();
  on(rt::Resize, {this, &ScrollBar::draw});
}

void ScrollBar::addArrow(const Arrow& arrow, int direction) {
  arrow.button->setSize(kPlainSide, kPlainSide);
  arrow.button->addChild(arrow.triangle);
  arrow.button->on(rt::Press, {this, [this, direction] { holdArrow(direction); }});
  // Attached after the sizing above, so that the plain size set here does not go through
  // onArrowResize().
  arrow.button->on(rt::Resize, {this, &ScrollBar::onArrowResize});
  addChild(arrow.button);
}

void ScrollBar::dispose() {
  // Takes the listener off the stage and stops the timers, which would otherwise go on calling a
  // disposed bar.
  releaseArrow();
  Component::dispose();
}

// The range

double ScrollBar::value() const { return slider_->value(); }
void ScrollBar::setValue(double value) { slider_->setValue(value); }
double ScrollBar::minimum() const { return slider_->minimum(); }
void ScrollBar::setMinimum(double minimum) { slider_->setMinimum(minimum); }
double ScrollBar::maximum() const { return slider_->maximum(); }
void ScrollBar::setMaximum(double maximum) { slider_->setMaximum(maximum); }

void ScrollBar::setSliderParams(double minimum, double maximum, double value) {
  slider_->setSliderParams(minimum, maximum, value);
}

void ScrollBar::setThumbPercent(double share) {
  slider_->setThumbPercent(share);
  // The slider's own redraw does not run this check, so it is made here at once.
  hideSliderIfIdle();
}

int ScrollBar::pageSize() const { return slider_->pageSize(); }

void ScrollBar::setPageSize(int pageSize) {
  slider_->setPageSize(pageSize);
  invalidate();
}

// Looks

void ScrollBar::setAutoHide(bool autoHide) {
  autoHide_ = autoHide;
  invalidate();
}

void ScrollBar::setType(std::string_view type) {
  type_ = type;
  // Another name is stored, but leaves the arrows as they are.
  if (type != kWeb && type != kMobile) return;
  up_.button->setVisible(type == kWeb);
  down_.button->setVisible(type == kWeb);
}

void ScrollBar::updateUpStyle(const TextureList& textures) { up_.button->updateStyle(textures); }

void ScrollBar::updateDownStyle(const TextureList& textures) { down_.button->updateStyle(textures); }

void ScrollBar::updateSlideStyle(const TextureList& textures) {
  slider_->updateStyle(textures);
  // Must be set before the two calls below, which both read it.
  isInStyle_ = !textures.empty();
  drawTriangles();
  draw();
}

void ScrollBar::setThumbIcon(const rt::Ref<Texture>& texture) { slider_->setThumbIcon(texture); }

void ScrollBar::toggleShowSlider(bool shown) { slider_->setVisible(shown); }

void ScrollBar::toggleSliderBg(int index) { slider_->toggleBack(index); }

void ScrollBar::updateBigBgTexture(const rt::Ref<Texture>& texture, const rt::Rect& grid) {
  bigBackgroundImage_->setScalingGrid(grid);
  bigBackgroundImage_->setBitmapData(texture->bitmapData());
  // Setting the grid or the picture rebuilds the frame at the picture's size, so the wanted size
  // is applied last.
  const rt::Size size = bigBackgroundSize();
  bigBackgroundImage_->setSize(size.width, size.height);
}

void ScrollBar::clearBigBgColor(bool clear) {
  clearBackground_ = clear;
  if (clear) bigBackground_->graphics().clear();
}

// Drawing

void ScrollBar::draw() {
  Component::draw();
  // The layout comes first, because the slider works out its handle from the track length it is
  // given here.
  isInStyle_ ? layOutSkinned() : layOutPlain();
  slider_->draw();
  setVisible(!autoHide_ || slider_->thumbPercent() < 1);
  hideSliderIfIdle();

  const auto [width, height] = bigBackgroundSize();
  bigBackground_->graphics().clear();
  Util::fillRect(bigBackground_->graphics(), {0, 0, width, height}, kBigBackgroundColor, clearBackground_ ? 0 : 1);
  bigBackgroundImage_->setSize(width, height);
}

void ScrollBar::layOutPlain() {
  // A width of 100 puts the slider at 10 with a length of 80, and the far arrow at 90.
  if (horizontal_) {
    slider_->movePos(kPlainSide, 0);
    slider_->setSize(width() - 2 * kPlainSide, kPlainSide);
    down_.button->movePos(width() - kPlainSide, 0);
  } else {
    slider_->movePos(0, kPlainSide);
    slider_->setSize(kPlainSide, height() - 2 * kPlainSide);
    down_.button->movePos(0, height() - kPlainSide);
  }
}

void ScrollBar::layOutSkinned() {
  const PushButton& up = *up_.button;
  PushButton& down = *down_.button;
  if (horizontal_) {
    slider_->movePos(up.width(), 0);
    slider_->setWidth(width() - up.width() - down.width());
    down.movePos(width() - down.width(), 0);
  } else {
    slider_->movePos(0, up.height());
    slider_->setHeight(height() - up.height() - down.height());
    // With a height of 200 and buttons 20 high, the slider runs from 20 to 180 and this button
    // starts at 178, so the bar ends at 198.
    down.movePos(0, height() - down.height() - kDownArrowLift);
  }
}

void ScrollBar::drawTriangles() {
  up_.triangle->graphics().clear();
  down_.triangle->graphics().clear();
  // The clearing above comes before this return, so that a bar which gains a skin loses its plain
  // arrows.
  if (isInStyle_) return;
  fillArrow(up_.triangle->graphics(), horizontal_ ? kLeftArrow : kUpArrow);
  fillArrow(down_.triangle->graphics(), horizontal_ ? kRightArrow : kDownArrow);
}

void ScrollBar::hideSliderIfIdle() {
  // For kWeb this overrides what toggleShowSlider() has set.
  if (type_ == kWeb) slider_->setVisible(slider_->thumbPercent() < 1);
}

rt::Size ScrollBar::bigBackgroundSize() const {
  // The rim is added across the bar only: a horizontal bar of 100 by 10 gets a background of 100
  // by 13.
  return horizontal_ ? rt::Size{width(), height() + kBigBackgroundRim}
                     : rt::Size{width() + kBigBackgroundRim, height()};
}

void ScrollBar::onArrowResize() {
  if (horizontal_) {
    invalidate();
    return;
  }
  slider_->setY(up_.button->height());
  down_.button->setY(height() - down_.button->height() - kDownArrowLift);
  setWidth(up_.button->width());
}

// A held arrow

void ScrollBar::holdArrow(int direction) {
  // Ends an earlier hold first, so that its timer cannot go on beside the new one.
  releaseArrow();
  heldDirection_ = direction;
  rt::stage()->on(rt::Release, {this, &ScrollBar::releaseArrow});
  // Nothing repeats during this delay, so a short press moves by the single step() below.
  repeatDelay_ = rt::after(kRepeatDelay, {this, [this] {
                                            repeatTimer_ = rt::every(kRepeatInterval, {this, &ScrollBar::step});
                                          }});
  step();
}

void ScrollBar::releaseArrow() {
  rt::stage()->off(rt::Release, {this, &ScrollBar::releaseArrow});
  rt::cancel(repeatDelay_);
  // Emptying the member lets this method run again with no timer going, as it does from dispose()
  // and holdArrow().
  if (repeatTimer_) std::exchange(repeatTimer_, nullptr)->stop();
}

void ScrollBar::step() {
  // The slider clamps the result and emits nothing by itself, so the bar emits here, even when the
  // value was already at its limit.
  slider_->setValue(slider_->value() + heldDirection_ * lineSize_);
  emit(rt::Change);
}

}  // namespace kesra

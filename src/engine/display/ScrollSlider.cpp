/*
 * Gives the slider a handle whose length follows the visible share of the content, and makes a
 * press on the track move by a page. setThumbPercent() only stores the share and asks for a
 * redraw; drawHandle() then works out the length, which the base class reads through
 * handleLength() to place the handle. isInStyle_ decides whether the state button or a plain
 * rectangle is shown.
 */
#include "engine/display/ScrollSlider.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Scale9SimpleStateButton.h"
#include "engine/display/Style.h"
#include "engine/utils/Util.h"

namespace kesra {
namespace {

constexpr double kSkinnedThickness = 22;
constexpr double kLeastHorizontalHandle = 22;
constexpr double kLeastVerticalHandle = 20;

}  // namespace

void ScrollSlider::initComponent() {
  Slider::initComponent();
  stateButton_->setScalingGrid(rt::Rect{4, 4, 1, 1});
  // The value 0 is clamped to 1, the only value in this range.
  setSliderParams(1, 1, 0);
}

void ScrollSlider::setThumbPercent(double share) {
  // An empty view of empty content gives NaN, which counts as "all of it".
  thumbPercent_ = share < 1 ? share : 1;
  invalidate();
}

void ScrollSlider::setPageSize(int pageSize) {
  pageSize_ = pageSize;
  invalidate();
}

void ScrollSlider::setThumbIcon(const rt::Ref<Texture>& texture) {
  thumbIcon_->setTexture(texture);
  centerThumbIcon();
}

void ScrollSlider::updateStyle(const TextureList& textures) {
  stateButton_->updateStyle(textures);
  isInStyle_ = !textures.empty();
}

void ScrollSlider::drawHandle() {
  // On a track of 80 with a thickness of 10, a share of 0.25 gives 20, while 0.05 gives 4, which
  // is raised to 10.
  handleLength_ = std::max(rt::roundHalfUp(trackLength() * thumbPercent_), thickness());
  handle_->graphics().clear();
  stateButton_->setVisible(isInStyle_);
  isInStyle_ ? drawSkinnedHandle() : drawPlainHandle();
}

void ScrollSlider::drawSkinnedHandle() {
  handleLength_ = std::max(handleLength_, isHorizontal() ? kLeastHorizontalHandle : kLeastVerticalHandle);
  const rt::Size slider = oriented(trackLength(), kSkinnedThickness);
  storeSize(slider.width, slider.height);
  const rt::Size face = oriented(handleLength_, kSkinnedThickness);
  stateButton_->setScaleWidth(face.width);
  stateButton_->setScaleHeight(face.height);
}

void ScrollSlider::drawPlainHandle() {
  const rt::Size size = oriented(handleLength_, thickness());
  const rt::Rect area{0, 0, size.width, size.height};
  Util::fillRect(handle_->graphics(), area, 0x000000, 0);
  Util::fillRect(handle_->graphics(), area.inflated(-1, -1), Style::current().BUTTON_FACE);
}

void ScrollSlider::onTrackPress(double pointer) {
  const bool towardMinimum = pointer < handleOffset();
  const bool rising = maximum() > minimum();
  // The side of the press tells which end is meant, and the direction of the range gives the sign:
  // in a range from 10 to 0, a press before the handle adds a page and so moves toward 10.
  setValue(rawValue() + (towardMinimum == rising ? -pageSize_ : pageSize_));
}

}  // namespace kesra

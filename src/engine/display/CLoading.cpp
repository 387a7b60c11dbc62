/*
 * Builds a progress bar from three strips and a mask shape. The sources and sizes are set first,
 * then `update` lays out the strips and redraws the mask over the fill, and `gotoAndStop` merely
 * scales that mask sideways. The percentage lives nowhere but in the mask's horizontal scale.
 */
#include "engine/display/CLoading.h"

#include <algorithm>

#include "engine/display/Scale3Image.h"
#include "engine/utils/Util.h"
#include "runtime/display/Shape.h"

namespace kesra {

CLoading::CLoading()
    : background_(rt::make<Scale3Image>()),
      fill_(rt::make<Scale3Image>()),
      foreground_(rt::make<Scale3Image>()),
      reveal_(rt::make<rt::Shape>()) {}

void CLoading::onMade() {
  addChild(background_);
  addChild(fill_);
  addChild(reveal_);
  addChild(foreground_);
  fill_->setMask(reveal_);
}

void CLoading::addBgSource(rt::Ref<rt::Bitmap> left, rt::Ref<rt::Bitmap> middle, rt::Ref<rt::Bitmap> right) {
  background_->addBarSource(std::move(left), std::move(middle), std::move(right));
}

void CLoading::addBarSource(rt::Ref<rt::Bitmap> left, rt::Ref<rt::Bitmap> middle, rt::Ref<rt::Bitmap> right) {
  fill_->addBarSource(std::move(left), std::move(middle), std::move(right));
}

void CLoading::addForeSource(rt::Ref<rt::Bitmap> left, rt::Ref<rt::Bitmap> middle, rt::Ref<rt::Bitmap> right) {
  foreground_->addBarSource(std::move(left), std::move(middle), std::move(right));
}

double CLoading::mbWidth() const { return fill_->mbWidth(); }

void CLoading::setMbWidth(double width) { fill_->setMbWidth(width); }

double CLoading::mbHeight() const { return fill_->mbHeight(); }

void CLoading::setMbHeight(double height) { fill_->setMbHeight(height); }

void CLoading::update() {
  fill_->setPosition(start_);
  background_->update();
  fill_->update();
  foreground_->update();
  // The former rectangle has to go, or a smaller fill would keep the old, larger mask. The scale
  // is not touched, so the percentage survives.
  reveal_->graphics().clear();
  Util::fillRect(reveal_->graphics(), {start_.x, start_.y, fill_->width(), fill_->height()}, 0x000000);
}

// For 42.7 the scale becomes 0.42. A mask drawn from x 3 to 203 then reaches from 1.26 to 85.26.
void CLoading::gotoAndStop(double percent) { reveal_->setScaleX(std::clamp(rt::toInt(percent), 0, 100) / 100.0); }

// Rounding undoes floating-point loss: 0.29 * 100 can come out just below 29.
int CLoading::percent() const { return rt::toInt(rt::roundHalfUp(reveal_->scaleX() * 100)); }

rt::Ref<Graph> CLoading::makeClone() const {
  auto copy = rt::make<CLoading>();
  copy->background_->addSourcesOf(*background_);
  copy->fill_->addSourcesOf(*fill_);
  copy->foreground_->addSourcesOf(*foreground_);
  copy->setMbWidth(mbWidth());
  copy->setMbHeight(mbHeight());
  copy->update();
  return copy;
}

void CLoading::dispose() {
  Util::disposeComponent(this);
  Graph::dispose();
}

}  // namespace kesra

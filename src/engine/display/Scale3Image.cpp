/*
 * Draws a strip from three bitmaps, each painted as a fill in its own shape and laid out from left
 * to right. The pictures sit in one list that grows by three at a time, and update() reads its
 * first three entries whenever pictures are added or the middle's size is set. Each shape's x
 * follows from the piece before it, so update() has to place them in order.
 */
#include "engine/display/Scale3Image.h"

#include "engine/utils/Util.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

namespace kesra {
namespace {

void tileShape(rt::Shape& shape, const rt::Ref<rt::Bitmap>& picture, rt::Size size) {
  rt::Graphics& pen = shape.graphics();
  pen.clear();
  // Repeats the picture only when the area differs from the picture's own size.
  pen.beginBitmapFill(picture, {}, size != picture->rect().size());
  pen.drawRect(0, 0, size.width, size.height);
  pen.endFill();
}

}  // namespace

Scale3Image::Scale3Image()
    : left_(rt::make<rt::Shape>()), middle_(rt::make<rt::Shape>()), right_(rt::make<rt::Shape>()) {}

void Scale3Image::onMade() {
  addChild(left_);
  addChild(middle_);
  addChild(right_);
}

void Scale3Image::addBarSource(rt::Ref<rt::Bitmap> left, rt::Ref<rt::Bitmap> middle, rt::Ref<rt::Bitmap> right) {
  sources_.insert(sources_.end(), {std::move(left), std::move(middle), std::move(right)});
  update();
}

void Scale3Image::addSourcesOf(const Scale3Image& other) {
  if (!other.sources_.empty()) addBarSource(other.sources_[0], other.sources_[1], other.sources_[2]);
}

void Scale3Image::setMbWidth(double width) {
  middleSize_.width = width;
  update();
}

void Scale3Image::setMbHeight(double height) {
  middleSize_.height = height;
  update();
}

void Scale3Image::update() {
  if (sources_.empty()) return;
  const rt::Ref<rt::Bitmap>& left = sources_[0];
  if (left) tileShape(*left_, left, left->rect().size());
  if (const auto& middle = sources_[1]) {
    // The picture's size replaces the 0 in the member itself, so later draws keep it.
    if (middleSize_.width == 0) middleSize_.width = middle->width();
    if (middleSize_.height == 0) middleSize_.height = middle->height();
    tileShape(*middle_, middle, middleSize_);
    middle_->setX(left ? left->width() : 0);
  }
  if (const auto& right = sources_[2]) {
    tileShape(*right_, right, right->rect().size());
    // Reads the x just set on the middle: a left of 10 and a middle of 50 put the right at 60.
    right_->setX(middle_->x() + middleSize_.width);
  }
}

rt::Ref<Graph> Scale3Image::makeClone() const {
  auto copy = rt::make<Scale3Image>();
  copy->addSourcesOf(*this);
  return copy;
}

void Scale3Image::dispose() {
  Util::disposeComponent(this);
  sources_.clear();
  Graph::dispose();
}

}  // namespace kesra

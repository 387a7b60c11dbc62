#include "ui/list/PagePoint.h"

#include <algorithm>
#include <cmath>

#include "engine/display/StateImage.h"

namespace kesra {
namespace {

constexpr int kMostDots = 10;
constexpr int kDotPitch = 20;
/// The usual dot's width, which stands at that pitch.
constexpr double kDotWidth = 14;

}  // namespace

void PagePoint::onMade() {
  Sprite::onMade();
  setPosition(template_->position());
  template_->setVisible(false);
  template_->parent()->addChild(this);
}

void PagePoint::setAll(int pages) {
  all_ = pages;
  draw();
}

void PagePoint::draw() {
  for (const auto& dot : std::exchange(dots_, {})) dot->detach();
  const int count = std::min(all_, kMostDots);
  // Dots drawn larger than the usual ones, as on a large screen, stand as much further apart.
  const double pitch = std::max<double>(kDotPitch, std::round(template_->width() * kDotPitch / kDotWidth));
  const double halfWidth = std::floor(pitch * count / 2);
  for (int index = 0; index < count; ++index) {
    const auto dot = template_->clone();
    dot->setPosition(pitch * index - halfWidth, 0);
    addChild(dot);
    dots_.push_back(dot);
  }
}

void PagePoint::setCurrent(int page) {
  const int count = static_cast<int>(dots_.size());
  current_ = count > 0 ? std::clamp(page, 0, count - 1) : page;
  for (int index = 0; index < count; ++index) dots_[index]->selectState(index == current_ ? 1 : 0);
}

}  // namespace kesra

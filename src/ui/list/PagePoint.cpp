#include "ui/list/PagePoint.h"

#include <algorithm>

#include "engine/display/StateImage.h"

namespace kesra {
namespace {

constexpr int kMostDots = 10;
constexpr int kDotPitch = 20;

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
  const int halfWidth = kDotPitch * count / 2;
  for (int index = 0; index < count; ++index) {
    const auto dot = template_->clone();
    dot->setPosition(kDotPitch * index - halfWidth, 0);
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

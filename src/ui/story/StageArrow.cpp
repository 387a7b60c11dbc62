#include "ui/story/StageArrow.h"

#include <algorithm>

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "runtime/display/Picture.h"
#include "ui/list/ListPanelItem.h"
#include "ui/story/GuidePress.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {
namespace {

/// How large the arrow stands on a list cell, against its size beside a control.
constexpr double kOnCardScale = 0.5;

}  // namespace

StageArrow::StageArrow(const rt::Ref<rt::Bitmap>& image)
    : image_(rt::make<rt::Picture>(image)), label_(rt::make<TextField>()) {
  label_->setSelectable(false);
  label_->setHeight(40);
  label_->setFilters({rt::GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 20}});
  // A press on the arrow is meant for the button that it points at.
  label_->setMouseEnabled(false);
  passPressesOn(*this, {this, &StageArrow::pointedAt});
  addChild(image_);
  addChild(label_);
}

void StageArrow::showOn(const rt::Ref<rt::Container>& control, bool mirrored) {
  const int HD = isFullHdScreen() ? 2 : 1;
  label_->setWidth(120 * HD);
  label_->setDefaultTextFormat({.size = 12 * HD, .color = 0xFFFFFF, .align = rt::TextAlign::Center});
  label_->setText("当前任务关卡");
  // Its sway begins again where it is put, which is its rest: a sway taken up midway would carry it past the rest, onto
  // the fight button's caption.
  cartoonIndex_ = 0;
  on(rt::EnterFrame, {this, &StageArrow::bob});
  setVisible(true);

  const bool inGraph = control->parent().is<Graph>();
  const bool onCell = !inGraph && control.is<ListPanelItem>();
  if (!inGraph && !onCell) return;
  image_->setRotation(0);
  image_->setScaleX(1);
  image_->setScaleY(1);
  if (onCell) {
    // A list cell's card is narrower than the arrow, and an arrow beside it would lie over the card beside: a smaller
    // one stands on its own card, below the stage's picture where the card leaves it the room, and points down at the
    // fight button with its tip at its origin, its label just above the button.
    const double length = image_->width() * kOnCardScale, thickness = image_->height() * kOnCardScale;
    image_->setScaleX(kOnCardScale);
    image_->setScaleY(kOnCardScale);
    image_->setRotation(90);
    image_->setPosition(thickness / 2, -length);
    // The label is as wide as the card where that is narrower, so that the card stays as wide as the others.
    label_->setWidth(std::min(label_->width(), control->width()));
    label_->setPosition(-label_->width() / 2, -26 * HD);
    // Its box ends above the button, so that the arrow's sway leaves the button's middle to the button's own press.
    label_->setHeight(22 * HD);
  } else {
    image_->setPosition(0, 0);
    image_->setScaleX(mirrored ? -1 : 1);
    label_->setPosition(mirrored ? -125 * HD : 5, 15 * HD);
    label_->setHeight(40);
  }
  // A list cell takes the size of what it holds, which would push the cells after it aside by the arrow's width.
  const double width = control->width(), height = control->height();
  control->addChild(this);
  if (onCell) {
    control->setWidth(width);
    control->setHeight(height);
  }
}

rt::Point StageArrow::tip() const {
  const rt::Rect drawn = image_->globalBounds();
  if (pointsDown()) return {drawn.x + drawn.width / 2, drawn.bottom()};
  return {image_->scaleX() < 0 ? drawn.x : drawn.right(), drawn.y + drawn.height / 2};
}

bool StageArrow::pointsDown() const { return image_->rotation() != 0; }

rt::Ref<rt::Node> StageArrow::pointedAt() {
  const auto control = parent();
  if (!control) return nullptr;
  // The way it points, from a little behind its tip on over the gap that it may leave before its control. A button
  // there is what it points at, before the card's own face that takes presses beneath the buttons.
  constexpr double kBehind = 8, kBeyond = 24, kStep = 2;
  const rt::Point from = tip();
  const rt::Point toward = pointsDown() ? rt::Point{0, 1} : rt::Point{image_->scaleX() < 0 ? -1.0 : 1.0, 0};
  rt::Ref<rt::Node> first;
  for (double by = -kBehind; by <= kBeyond; by += kStep) {
    const auto found = pressedInside(*control, {from.x + by * toward.x, from.y + by * toward.y}, *this);
    if (!found || found == control) continue;
    if (found.is<Button>()) return found;
    if (!first) first = found;
  }
  return first;
}

void StageArrow::bob() {
  // It sways the way it points, to its control and back; pointing down on a card its tip rests on the fight button's
  // top edge and sways up from it, so that it never lies over the button's caption.
  const double by = cartoonIndex_ < 10 ? 1 : -1;
  if (pointsDown()) {
    setY(y() - by);
  } else {
    setX(x() + by);
  }
  cartoonIndex_ = (cartoonIndex_ + 1) % 20;
}

}  // namespace kesra

#include "ui/story/StageArrow.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "runtime/display/Picture.h"
#include "ui/list/ListPanelItem.h"
#include "ui/story/GuidePress.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {

StageArrow::StageArrow(const rt::Ref<rt::Bitmap>& image)
    : image_(rt::make<rt::Picture>(image)), label_(rt::make<TextField>()) {
  label_->setSelectable(false);
  label_->setHeight(40);
  label_->setFilters({rt::GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 20}});
  // The arrow reaches past its card over the fight button of the card beside it: a press on it is meant for the
  // button that it points at, of its own card.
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
  on(rt::EnterFrame, {this, &StageArrow::bob});
  setVisible(true);

  const bool inGraph = control->parent().is<Graph>();
  if (!inGraph && !control.is<ListPanelItem>()) return;
  image_->setScaleX(mirrored ? -1 : 1);
  label_->setPosition(mirrored ? (inGraph ? -125 : -120) * HD : 5, (inGraph ? 15 : 16) * HD);
  // A list cell takes the size of what it holds, which would push the cells after it aside by the arrow's width.
  const double width = control->width(), height = control->height();
  control->addChild(this);
  if (control.is<ListPanelItem>()) {
    control->setWidth(width);
    control->setHeight(height);
  }
}

rt::Ref<rt::Node> StageArrow::pointedAt() {
  const auto control = parent();
  if (!control) return nullptr;
  // Along the middle of the picture, from a little behind its tip on over the gap that its bob sways across. A
  // button there is what it points at, before the card's own face that takes presses beneath the buttons.
  constexpr double kBehind = 8, kBeyond = 24, kStep = 2;
  const rt::Rect drawn = image_->globalBounds();
  const bool mirrored = image_->scaleX() < 0;
  const double tip = mirrored ? drawn.x : drawn.right(), toward = mirrored ? -1 : 1;
  rt::Ref<rt::Node> first;
  for (double by = -kBehind; by <= kBeyond; by += kStep) {
    const auto found = pressedInside(*control, {tip + by * toward, drawn.y + drawn.height / 2}, *this);
    if (!found || found == control) continue;
    if (found.is<Button>()) return found;
    if (!first) first = found;
  }
  return first;
}

void StageArrow::bob() {
  setX(x() + (cartoonIndex_ < 10 ? 1 : -1));
  cartoonIndex_ = (cartoonIndex_ + 1) % 20;
}

}  // namespace kesra

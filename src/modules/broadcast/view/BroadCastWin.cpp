#include "modules/broadcast/view/BroadCastWin.h"

#include <cmath>

#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/Graph.h"
#include "engine/text/TextField.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::broadcast {
namespace {

constexpr auto kGrow = std::chrono::milliseconds(500), kShrink = std::chrono::milliseconds(800);
constexpr auto kPause = std::chrono::milliseconds(3000);

}  // namespace

BroadCastWin::BroadCastWin() : BaseWin(kLayout) {
  noteHeight_ = isLargeScreen() ? 96 : 48;
  setMouseEnabled(false);
  setMouseChildren(false);
}

double BroadCastWin::scrollSeconds(double textWidth) {
  const double m = textWidth * 0.0029;
  return 8 * (m > 1 ? std::trunc(m) : 1);
}

void BroadCastWin::init() {
  BaseWin::init();
  const auto engine = FZObj::getInstance();
  extraWidth_ = engine->stageWidth == 1920 ? kWideExtra : 0;
  background_ = widget<rt::Node>("sysProclamation");
  background_->setVisible(true);
  if (const auto grid = background_.as<DelScaleBitmap>()) {
    grid->setSize(kBarWidth + extraWidth_, grid->height());
  } else {
    background_->setWidth(kBarWidth + extraWidth_);
  }
  if (stage() && stage()->stageWidth() <= 1250) {
    const auto parent = this->parent();
    const rt::Point onStage{(engine->stageWidth - width()) / 2, 0};
    setX(parent ? parent->globalToLocal(onStage).x : onStage.x);
  }
  text_ = widget<TextField>("noticeText");
  text_->setAutoSize(rt::AutoSize::Left);
  text_->setSelectable(false);

  bar_ = rt::make<Graph>();
  holder_ = rt::make<Graph>();
  bar_->addChild(background_);
  holder_->setPosition(kHolderX, background_->y());
  holder_->setScrollRect(rt::Rect{0, 0, kClipWidth + extraWidth_, noteHeight_});
  holder_->addChild(text_);
  bar_->addChild(holder_);
  bar_->setVisible(true);
  addChild(bar_);
  if (!notes_.empty()) showNote();
}

void BroadCastWin::showNote() {
  if (notes_.empty() || !over_ || !isInit()) return;
  expand();
}

void BroadCastWin::expand() {
  over_ = false;
  holder_->setVisible(false);
  bar_->setWidth(kNarrow);
  bar_->setX((kBarWidth - kNarrow) / 2);
  rt::tween(bar_, kGrow, {.x = 0, .width = kBarWidth + extraWidth_},
            {.onUpdate = {this, [this] { bar_->setVisible(true); }}, .onComplete = {this, &BroadCastWin::expanded}});
}

void BroadCastWin::expanded() {
  text_->setHtmlText(notes_.front());
  text_->setX(kTextX);
  textWidth_ = text_->textWidth();
  holder_->setVisible(true);
  rt::after(kPause, {this, &BroadCastWin::scroll});
}

void BroadCastWin::scroll() {
  rt::tween(text_, rt::Seconds(scrollSeconds(textWidth_)), {.x = -textWidth_},
            {.ease = rt::ease::linear, .onComplete = {this, &BroadCastWin::scrolled}});
}

void BroadCastWin::scrolled() {
  if (!notes_.empty()) notes_.pop_front();
  over_ = true;
  notes_.empty() ? contract() : expand();
}

void BroadCastWin::contract() {
  holder_->setVisible(false);
  rt::tween(bar_, kShrink, {.x = (kBarWidth - kNarrow) / 2, .width = kShrunk},
            {.onComplete = {this, &BroadCastWin::contracted}});
}

void BroadCastWin::contracted() { bar_->setVisible(false); }

}  // namespace kesra::broadcast

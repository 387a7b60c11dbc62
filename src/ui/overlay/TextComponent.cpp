/*
 * Draws a text into a bitmap, waits a moment, then counts down by frames, fades and ends.
 * `showText` sets the count, `startCountdown` hooks `countDown` to the frame clock once, and
 * `terminate` unhooks it. An empty `text_` marks a text that has ended.
 */
#include "ui/overlay/TextComponent.h"

#include "engine/FZObj.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"
#include "ui/overlay/InfoTextLook.h"

namespace kesra {
namespace {

constexpr int kCountdownFrames = 40;
constexpr int kFadingFrames = 5;

rt::Size areaOf(const rt::Ref<rt::Container>& root) {
  if (const auto stage = root.as<rt::Stage>()) return stage->size();
  return {root->width(), root->height()};
}

// A width outside 1 to the longest side a bitmap may have falls back to a small 300 by 30 bitmap.
rt::Ref<rt::Bitmap> makeTextPixels(double width) {
  const bool fits = width >= 1 && width <= rt::Bitmap::kLongestSide;
  return fits ? rt::make<rt::Bitmap>(static_cast<int>(width), 200) : rt::make<rt::Bitmap>(300, 30);
}

}  // namespace

TextComponent::TextComponent(std::string_view markup, InfoTextOptions options, Ended defaultHandler)
    : text_(rt::make<rt::TextBox>()),
      root_(options.root),
      area_(areaOf(options.root)),
      callback_(std::move(defaultHandler)),
      startPoint_(options.startPoint),
      pFun_(std::move(options.powerFun)),
      pNum_(options.power),
      color_(options.tc) {
  text_->setWordWrap(true);
  text_->setMultiline(true);
  text_->setDefaultTextFormat({.size = options.fs, .color = color_, .bold = false});
  text_->setFilters({kInfoTextOutline});
  text_->setWidth(area_.width);
  text_->setAutoSize(rt::AutoSize::Center);
  text_->setHtmlText(markup);
}

void TextComponent::onMade() {
  Graph::onMade();
  setMouseEnabled(false);
  setMouseChildren(false);
  picture_ = rt::make<rt::Picture>();
  addChild(picture_);
  root_->addChild(this);
  if (text_->length() > 0) showText();
}

std::string TextComponent::text() const { return text_ ? text_->htmlText() : std::string(); }

// Reads the plain text, not the markup, so tags around nothing but spaces count as blank too.
bool TextComponent::isBlank() const { return !text_ || text_->text().find_first_not_of(' ') == std::string::npos; }

void TextComponent::showText() {
  const auto pixels = makeTextPixels(area_.width);
  pixels->draw(text_);
  picture_->setBitmap(pixels);
  const double lift = root_.is<rt::Stage>() ? 100 : 0;
  // In an area 650 high, pixels 200 high land at 225 + 90 = 315, or at 215 on the stage itself. A
  // given start point replaces both coordinates.
  const rt::Point centred{(area_.width - pixels->width()) / 2, (area_.height - pixels->height()) / 2 + 90 - lift};
  picture_->setPosition(startPoint_.value_or(centred));

  disappearTime_ = kCountdownFrames;
  // The timer stands in for the frame clock while that is held up.
  rt::delayedCall(0.3s, {this, &TextComponent::startCountdown});
  rt::after(380ms, {this, &TextComponent::startCountdown});
}

void TextComponent::startCountdown() {
  // Both delayed calls arrive here, and `isAdd_` lets just the first add the handler. A text
  // terminated during the delay has no `text_` left and never starts.
  if (!text_ || std::exchange(isAdd_, true)) return;
  FZObj::getInstance()->addFrameHandler({this, &TextComponent::countDown});
}

void TextComponent::countDown() {
  if (disappearTime_ == 0) {
    // Ending comes before the callback, which therefore finds `text()` empty, and gets a null root
    // if that has gone.
    terminate();
    callback_(root_.lock(), this);
    return;
  }
  const int left = disappearTime_--;
  if (left > kFadingFrames) return;
  // The count runs from 40 and nothing changes until 5 is left. Alpha then drops at once to 1 -
  // 0.75² = 0.44 and reaches about 0.1 at 1, while the picture rises 10 pixels in all.
  const double fade = (20 - left) / 20.0;
  picture_->setAlpha(1 - fade * fade);
  picture_->setY(picture_->y() - 2);
  reportPower();
}

void TextComponent::updateDisappearTime() { picture_->setY(picture_->y() - 20); }

void TextComponent::terminate() {
  text_.reset();
  FZObj::getInstance()->removeFrameHandler({this, &TextComponent::countDown});
  detach();
  reportPower();
}

// Taking the function out before calling it passes the number on only once, at the first fading
// frame or at `terminate`, whichever comes first.
void TextComponent::reportPower() { std::exchange(pFun_, {})(pNum_); }

}  // namespace kesra

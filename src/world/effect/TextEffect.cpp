/*
 * Floats short texts across the scene and blinks the border of watched text boxes. A floating text
 * lives by its tween, whose end takes it off the display. The borders work by polling:
 * setFlashBorder records a box with its present text in watches_, checkTimer_ calls checkTexts,
 * and a text that differs from its record goes to blinkBorder. The timer runs while there is
 * something to watch.
 */
#include "world/effect/TextEffect.h"

#include "engine/text/TextField.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Container.h"
#include "runtime/tween/Tween.h"

namespace kesra {

rt::Ref<TextField> TextEffect::playText(std::string_view htmlText, rt::Point startPoint, rt::Point endPoint,
                                        rt::Seconds speedtime, std::uint32_t bgColor,
                                        const rt::Callback<>& onComplete) {
  const auto text = rt::make<TextField>();
  text->setAutoSize(rt::AutoSize::Left);
  text->setHtmlText(htmlText);
  text->setPosition(startPoint);
  text->setFilters({rt::DropShadowFilter{.distance = 0, .color = bgColor, .strength = 6}});
  if (root_) root_->addChild(text);

  // The closure holds a strong reference, so the text outlives a caller that drops the returned
  // one. Without a root_ the tween still runs and completes, but nothing is added for display.
  const auto end = [text, complete = pending(onComplete)] {
    text->detach();
    complete();
  };
  rt::tween(text, speedtime, {.x = endPoint.x, .y = endPoint.y, .alpha = 0.5}, {.onComplete = {this, end}});
  return text;
}

void TextEffect::setFlashBorder(const rt::Ref<rt::TextBox>& field, bool on, rt::Seconds time, std::uint32_t color) {
  // Dropping an earlier watch first keeps one entry per box, and switching on again takes the
  // present text as the new reference.
  std::erase_if(watches_, [&](const Watch& watch) { return watch.field == field; });
  if (on) watches_.push_back({field, color, time, field->htmlText()});

  // Made even when `on` is false, because the next line uses the timer in both cases.
  if (!checkTimer_) checkTimer_ = rt::make<rt::Timer>(300ms, rt::Callback<>{this, &TextEffect::checkTexts});
  watches_.empty() ? checkTimer_->stop() : checkTimer_->start();
}

void TextEffect::checkTexts() {
  // Boxes are held weakly, so those that are gone must leave the list before the loop dereferences
  // the rest.
  std::erase_if(watches_, [](const Watch& watch) { return !watch.field; });
  if (watches_.empty()) checkTimer_->stop();
  for (const Watch& watch : watches_) {
    if (watch.field->htmlText() != watch.htmlText) blinkBorder(watch);
  }
}

void TextEffect::blinkBorder(const Watch& watch) {
  // Copies the field and colour instead of the watch, since the entry may have left watches_ by
  // the time the timers fire.
  const auto toggle = [field = watch.field, color = watch.color] {
    if (field) field->setBorder(field->border() ? std::nullopt : std::optional(color));
  };
  const auto toggles = rt::every(200ms, {this, toggle});
  rt::after(watch.time, {this, [toggles, field = watch.field] {
                           toggles->stop();
                           if (field) field->setBorder({});
                         }});
}

}  // namespace kesra

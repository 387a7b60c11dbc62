/*
 * Flashes a text field in a rise or fall colour for a second, then shows the new value. One change
 * runs at a time: a call made meanwhile is ignored, its callback included.
 */
#include "ui/utils/TextColorChange.h"

#include "runtime/core/Timer.h"
#include "runtime/text/TextBox.h"

namespace kesra {
namespace {

constexpr std::uint32_t kRiseColor = 0x17FD1F;
constexpr std::uint32_t kFallColor = 0xFF0000;
// An even number of ticks: flash, base, flash, base.
constexpr int kFlashTicks = 4;

}  // namespace

void TextColorChange::change(const rt::Ref<rt::TextBox>& field, rt::Value value, int compare, rt::Callback<> onDone,
                             bool reverse) {
  if (!ready_) return;
  ready_ = false;
  field_ = field;
  value_ = std::move(value);
  compare_ = compare;
  onDone_ = std::move(onDone);
  reverse_ = reverse;
  const auto timer = rt::make<rt::Timer>(250ms, rt::Callback<>{this, &TextColorChange::toggleColor}, kFlashTicks);
  timer->onComplete = {this, &TextColorChange::finish};
  timer->start();
}

void TextColorChange::toggleColor() {
  if (!field_) return;
  // The field keeps its old text until finish, so every tick compares with the same number.
  const double old = compare_ == kShownNumber ? rt::toInt(field_->text()) : compare_;
  const double fresh = rt::toNumber(value_);
  const bool rises = reverse_ ? fresh < old : fresh > old;
  const std::uint32_t flash = rises ? kRiseColor : kFallColor;
  field_->setTextColor(field_->textColor() == baseColor_ ? flash : baseColor_);
}

void TextColorChange::finish() {
  if (field_) {
    field_->setText(rt::toText(value_));
    field_->setTextColor(baseColor_);
  }
  // Set before the callback, so that onDone_ can start the next change.
  ready_ = true;
  onDone_();
}

}  // namespace kesra

/*
 * Shortens a balance and writes it into a text field, with a flash between the old figure and the
 * new. show() stores the amount at once, while write() formats whatever amount_ holds when it
 * runs, so a change that arrives during a flash is not lost.
 */
#include "modules/newmainmenu/view/playerhead/CurrencyFigure.h"

#include <cmath>
#include <limits>

#include "runtime/text/TextBox.h"
#include "ui/utils/TextColorChange.h"

namespace kesra::newmainmenu {
namespace {

struct AmountUnit {
  double above, size;
  const char* sign;
};

// Largest first, since format() takes the first unit whose bound is exceeded. The last bound is
// ten times its size, so 123456 reads "12万" while 99999 stays in full.
constexpr AmountUnit kAmountUnits[] = {{1e12, 1e12, "兆"}, {1e8, 1e8, "亿"}, {1e5, 1e4, "万"}};
/// Against this, no change counts as a rise, so the flash is always red.
constexpr int kAboveEveryFigure = std::numeric_limits<int>::max();

}  // namespace

CurrencyFigure::CurrencyFigure(rt::Ref<rt::TextBox> field, std::uint32_t baseColor)
    : field_(std::move(field)), flasher_(rt::make<TextColorChange>(baseColor)) {}

std::string CurrencyFigure::format(double amount) {
  for (const auto& [above, size, sign] : kAmountUnits) {
    if (amount > above) return rt::toText(std::trunc(amount / size)) + sign;
  }
  return rt::toText(amount);
}

void CurrencyFigure::show(double amount) {
  // amount_ starts without a value, which equals no number, so a first balance of 0 is still
  // written. A null field returns before the amount is stored.
  if (!field_ || std::exchange(amount_, amount) == amount) return;
  // An empty field has no old figure to flash, so the first amount is written directly.
  if (field_->text().empty()) return write();
  flasher_->change(field_, format(amount), kAboveEveryFigure, {this, &CurrencyFigure::write});
}

void CurrencyFigure::write() { field_->setText(format(amount_.value())); }

}  // namespace kesra::newmainmenu

/*
 * Shows a slot's count only when the number inside its font markup is above 0.
 */
#include "modules/mail/view/components/AccText.h"

#include "runtime/core/Value.h"
#include "ui/utils/Constrant.h"

namespace kesra::mail {

void AccText::onMade() {
  TextField::onMade();
  setAutoSize(rt::AutoSize::Right);
  setSelectable(false);
  setMouseEnabled(false);
  setFilters(Constrant::getInstance()->BLACK_BORDER);
}

void AccText::setText(std::string_view markup) {
  setHtmlText(markup);
  setVisible(!markup.empty() && countOf(markup) > 0);
}

// With 12 between the two marks the result is 12; a missing mark, or a closing tag that comes
// first, gives 0.
double AccText::countOf(std::string_view markup) {
  const std::size_t open = markup.find('>');
  const std::size_t close = markup.find("</font>");
  if (open == std::string_view::npos || close == std::string_view::npos || close <= open) return 0;
  const double count = rt::toNumber(rt::Value(std::string(markup.substr(open + 1, close - open - 1))));
  // NaN is the one value unequal to itself, so it becomes 0 here.
  return count == count ? count : 0;
}

}  // namespace kesra::mail

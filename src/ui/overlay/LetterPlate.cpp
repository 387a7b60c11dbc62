/*
 * Draws a rounded plate beneath a text and finds it again by its place and name, so no handle has
 * to be kept. `plateUnder` makes or reuses the plate, measures the letters with `lettersIn` and
 * redraws it in the parent's coordinates; `removePlateOf` finds it by the same rule.
 */
#include "ui/overlay/LetterPlate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextBox.h"

namespace kesra {
namespace {

std::string plateName(const rt::TextBox& text) { return text.name() + "Plate"; }

/// The plate that stands just beneath the text, if one does.
rt::Ref<rt::Shape> plateOf(const rt::Ref<rt::TextBox>& text, const rt::Container& holder) {
  // Both the index just below and the name must match, so a renamed text, or a node slipped in
  // between the two, makes the old plate unfindable.
  const int at = holder.getChildIndex(text);
  const auto below = at > 0 ? holder.getChildAt(at - 1).as<rt::Shape>() : nullptr;
  return below && below->name() == plateName(*text) ? below : nullptr;
}

}  // namespace

rt::Rect lettersIn(const rt::TextBox& text) {
  double left = 0, right = 0, height = 0;
  const int count = text.numLines();
  for (int at = 0; at < count; ++at) {
    const rt::LineMetrics metrics = text.getLineMetrics(at);
    // The first line sets the left edge outright; a minimum taken from the initial 0 would stretch
    // a centred line that begins at 100 back to 0.
    left = at == 0 ? metrics.x : std::min(left, metrics.x);
    right = std::max(right, metrics.x + metrics.width);
    // Two lines of height 22 with ascent 14 and descent 4 give 22 + 18 = 40, not 44.
    height += at + 1 < count ? metrics.height : metrics.ascent + metrics.descent;
  }
  return {left, rt::TextBox::kGutter, std::max(0.0, right - left), height};
}

rt::Ref<rt::Shape> plateUnder(const rt::Ref<rt::TextBox>& text, const LetterPlateLook& look) {
  const auto holder = text ? text->parent() : nullptr;
  if (!holder) return nullptr;
  auto plate = plateOf(text, *holder);
  if (!plate) {
    plate = rt::make<rt::Shape>();
    plate->setName(plateName(*text));
    plate->setMouseEnabled(false);
    // Inserting at the text's own index pushes the text up by one, which puts the plate where
    // `plateOf` looks next time.
    holder->addChildAt(plate, holder->getChildIndex(text));
  }
  plate->setVisible(text->visible());
  auto& pen = plate->graphics();
  pen.clear();
  // Leaving only after the clearing matters: a text that has become empty must not keep its former
  // plate drawn.
  if (text->text().empty()) return plate;
  const rt::Rect own = lettersIn(*text);
  const rt::Rect letters{text->x() + own.x * text->scaleX(), text->y() + own.y * text->scaleY(),
                         own.width * text->scaleX(), own.height * text->scaleY()};
  if (letters.isEmpty()) return plate;
  const rt::Rect box = letters.inflated(look.marginX, look.marginY);
  pen.beginFill(look.color, look.alpha);
  pen.drawRoundRect(std::floor(box.x), std::floor(box.y), std::ceil(box.width), std::ceil(box.height), look.radius);
  pen.endFill();
  return plate;
}

void removePlateOf(const rt::Ref<rt::TextBox>& text) {
  const auto holder = text ? text->parent() : nullptr;
  if (!holder) return;
  if (const auto plate = plateOf(text, *holder)) holder->removeChild(plate);
}

}  // namespace kesra

/*
 * Lays a dialog out once, in its constructor, then answers clicks and paints from that layout.
 * Placement runs from top to bottom, each paragraph giving the edge below which the next part
 * goes, so the card's height is known only after the buttons are placed. The buttons' rectangles
 * are kept in the card's coordinates, while answerAt takes a point of the screen.
 */
#include "runtime/host/desktop/DialogView.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/TextBox.h"

namespace rt {
namespace {

constexpr double kCardWidth = 420;
constexpr double kCardPadding = 24;
constexpr double kCardSpacing = 14;
constexpr double kButtonHeight = 44;
constexpr double kCornerRadius = 8;
constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr std::uint32_t kInk = 0x202124;
constexpr std::uint32_t kAccent = 0x1A66D9;
constexpr std::uint32_t kPlainButton = 0xE6E8EB;
// Has to stay black while it is translucent: SdlWindow blends the premultiplied pixels as if they
// were not, which would darken any other colour.
constexpr std::uint32_t kVeil = 0x88000000;

}  // namespace

DialogView::DialogView(const NativeDialog& dialog, Size screen) : screen_(screen), card_(make<Container>()) {
  const double width = std::min(kCardWidth, screen.width - 2 * kCardSpacing);
  const double inner = width - 2 * kCardPadding;
  double y = addParagraph(dialog.title, {kCardPadding, kCardPadding, inner, screen.height / 5}, 20, true);
  y = addParagraph(dialog.text, {kCardPadding, y + kCardSpacing, inner, screen.height / 2}, 16, false) + kCardPadding;

  confirmButton_ = {kCardPadding, y, inner, kButtonHeight};
  if (!dialog.cancelLabel.empty()) {
    // On a screen 800 wide, inner is 372, so each button is 179 wide and the second begins 193
    // further right, leaving the gap of 14. An odd remainder widens the gap.
    const double half = std::floor((inner - kCardSpacing) / 2);
    cancelButton_ = {kCardPadding, y, half, kButtonHeight};
    confirmButton_ = cancelButton_.translated({inner - half, 0});
  }
  const double height = confirmButton_.bottom() + kCardPadding;
  card_->graphics().beginFill(kPaper);
  card_->graphics().drawRoundRect(0, 0, width, height, kCornerRadius);
  if (!cancelButton_.isEmpty()) addButton(dialog.cancelLabel, cancelButton_, false);
  addButton(dialog.confirmLabel, confirmButton_, true);

  card_->setPosition(std::floor((screen.width - width) / 2), std::floor((screen.height - height) / 2));
  Container::addChild(card_);
}

double DialogView::addParagraph(const std::string& text, const Rect& place, double size, bool bold) {
  const auto box = make<TextBox>();
  box->setDefaultTextFormat({.size = size, .color = kInk, .bold = bold, .align = TextAlign::Center, .leading = 4});
  box->setPosition(place.topLeft());
  box->setWidth(place.width);
  box->setWordWrap(true);
  box->setText(text);
  // The place's height is a ceiling: shorter text gets a shorter box. Width and wrapping are set
  // beforehand because the text's height depends on them.
  box->setHeight(std::min(box->textHeight() + 2 * TextBox::kGutter, place.height));
  card_->addChild(box);
  return place.y + box->height();
}

void DialogView::addButton(const std::string& label, const Rect& place, bool confirms) {
  card_->graphics().beginFill(confirms ? kAccent : kPlainButton);
  card_->graphics().drawRoundRect(place.x, place.y, place.width, place.height, kCornerRadius);
  card_->graphics().endFill();

  const auto box = make<TextBox>();
  box->setDefaultTextFormat({.size = 16, .color = confirms ? kPaper : kInk});
  box->setAutoSize(AutoSize::Left);
  box->setText(label);
  box->setPosition(std::floor(place.center().x - box->width() / 2), std::floor(place.center().y - box->height() / 2));
  card_->addChild(box);
}

std::optional<bool> DialogView::answerAt(Point point) const {
  const Point onCard = point - card_->position();
  if (confirmButton_.contains(onCard)) return true;
  if (cancelButton_.contains(onCard)) return false;
  return std::nullopt;
}

Ref<Bitmap> DialogView::picture(double pixelRatio) {
  // Rounds up so that the bitmap covers the whole screen at a fractional ratio: 801 units at 1.5
  // make 1202 pixels, not 1201.
  const auto pixels = [pixelRatio](double units) { return static_cast<int>(std::ceil(units * pixelRatio)); };
  const auto bitmap = make<Bitmap>(pixels(screen_.width), pixels(screen_.height), true, kVeil);
  bitmap->draw(this, Matrix::scaling(pixelRatio, pixelRatio));
  return bitmap;
}

}  // namespace rt

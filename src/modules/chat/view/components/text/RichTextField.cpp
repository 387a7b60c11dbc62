/*
 * Keeps pictures inside editable text by giving each one a placeholder character, whose index ties
 * the sprite in SpriteRenderer to its spot in TextRenderer. The two have to change together:
 * insertSprite edits both itself, while onChange works out from the change in length what typing
 * did to the indices. append puts its text in first and then threads its sprites into it. Layout
 * goes through requestDraw, so drawComponent places the sprites by the text as it stands at that
 * later time.
 */
#include "modules/chat/view/components/text/RichTextField.h"

#include <algorithm>
#include <cmath>

#include "modules/chat/view/components/text/SpriteRenderer.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/MarkupReader.h"

namespace kesra::chat {
namespace {

// The placeholder as a string for the text calls; TextRenderer's constant is the single UTF-16
// unit that isSpriteAt compares with.
const std::string kPlaceholder = rt::text::fromUtf16(std::u16string(1, TextRenderer::kPlaceholder));

/// The characters that a fragment of markup shows.
int shownLength(std::string_view markup) { return rt::readMarkup(markup, rt::TextStyle{}).length(); }

}  // namespace

RichTextField::RichTextField()
    : text_(rt::make<TextRenderer>()), sprites_(rt::make<SpriteRenderer>(text_)), measure_(rt::make<rt::TextBox>()) {
  measure_->setText(kPlaceholder);
  addChild(text_);
  addChild(sprites_->container());
  text_->setWidth(width_);
  text_->setHeight(height_);
  setScrollRect(rt::Rect{0, 0, width_, height_});
  text_->on(rt::Scroll, {this, &RichTextField::onScroll});
}

void RichTextField::setSize(double width, double height) {
  if (width == width_ && height == height_) return;
  width_ = width, height_ = height;
  text_->setWidth(width);
  text_->setHeight(height);
  setScrollRect(rt::Rect{0, 0, width, height});
  requestDraw();
}

// The listeners go on at the first call, whatever the type, and stay on; typed_ keeps later calls
// from adding them again.
void RichTextField::setType(std::string_view type) {
  text_->setType(type == INPUT ? rt::TextType::Input : rt::TextType::Dynamic);
  if (typed_) return;
  typed_ = true;
  text_->on(rt::TextInput, {this, [this](rt::TextEvent&) { onTextInput(); }});
  text_->on(rt::Change, {this, &RichTextField::onChange});
}

std::string RichTextField::type() const { return std::string(text_->type() == rt::TextType::Input ? INPUT : DYNAMIC); }

void RichTextField::setDefaultTextFormat(const rt::TextFormat& format) {
  text_->setDefaultTextFormat(format);
  if (format.color) placeholderColor_ = *format.color;
}

rt::TextFormat RichTextField::defaultTextFormat() const { return text_->ownDefaultFormat(); }

// Font size gives the placeholder its height, and letter spacing makes up the rest of its width.
// For a 24 by 20 sprite the side and the size are 24; if the character measures 22, the spacing is
// 24 - 22 + 2 + 1 = 5, which makes room for 27.
rt::TextFormat RichTextField::placeholderFormat(double width, double height) const {
  const double side = std::ceil(std::max(width, height));
  const double size = side + 2 * marginY_;
  measure_->setTextFormat({.size = size});
  const double measured = measure_->getLineMetrics(0).width;
  return {.size = size,
          .color = placeholderColor_,
          .bold = false,
          .italic = false,
          .underline = false,
          .letterSpacing = side - measured + 2 * marginX_ + 1};
}

void RichTextField::insertSprite(const rt::Ref<rt::Node>& sprite, int index, bool draw) {
  if (!sprite) throw rt::TypeError("Specific sprite:null is not a valid display object!");
  if (lineHeight > 0 && sprite->height() > lineHeight) {
    // The ratio is taken before the height changes: at a lineHeight of 20, a sprite 40 high and 30
    // wide becomes 20 by 15.
    const double ratio = lineHeight / sprite->height();
    sprite->setHeight(lineHeight);
    sprite->setWidth(sprite->width() * ratio);
  }
  if (index < 0 || index > text_->length()) index = text_->length();
  text_->replaceText(index, index, kPlaceholder);
  text_->setTextFormat(placeholderFormat(sprite->width(), sprite->height()), index, index + 1);
  // The shift comes before the add, or it would also move the new sprite off its own placeholder.
  sprites_->shift(index, 1);
  sprites_->add(sprite, index);
  if (draw) requestDraw();
}

void RichTextField::append(std::string_view given, std::vector<SpriteRecord> records, bool newline) {
  const int scroll = text_->scrollV(), oldLength = text_->length();
  std::string text = rt::text::replaceAll(given, "\r", "\n");
  int start = oldLength, length = 0;
  if (!text.empty() || newline) {
    // Each fragment of markup is a paragraph of its own already, so there a line break adds one only to no text.
    if (newline && (!html || text.empty())) text += "\n";
    text_->recoverDefaultFormat();
    if (html) {
      // A fragment of markup starts a paragraph of its own, so it begins where its shown characters do.
      text_->setHtmlText(text_->htmlText() + text);
      length = shownLength(text);
      // With 3 characters there before, a paragraph break and 5 shown characters, the length is 9
      // and the start 4, just past the break.
      start = text_->length() - length;
    } else {
      text_->replaceText(oldLength, oldLength, text);
      length = text_->length() - oldLength;
    }
  }
  // Noted now, because the records are moved away in the next call.
  const bool hadSprites = !records.empty();
  placeAll(std::move(records), start, length, html && oldLength != 0);
  if (autoScroll) {
    if (text_->scrollV() != text_->maxScrollV()) text_->setScrollV(text_->maxScrollV());
  } else if (text_->scrollV() != scroll) {
    text_->setScrollV(scroll);
  }
  // Measured once the scroll position is settled, since the sprite layer is offset by this height.
  text_->measureScroll();
  if (hadSprites) requestDraw();
}

// Ascending order lets `placed` count the placeholders already put in ahead of the next one.
// Records at 0 and 2 for "ab" starting at 10 go in at 10 and at 10 + 2 + 1 = 13.
void RichTextField::placeAll(std::vector<SpriteRecord> records, int start, int length, bool /*continued*/) {
  std::ranges::stable_sort(records, {}, &SpriteRecord::index);
  // Those without a place in the text go to its end, after the others.
  std::ranges::stable_partition(records, [&](const SpriteRecord& r) { return r.index >= 0 && r.index <= length; });
  int placed = 0;
  for (auto& record : records) {
    if (record.index < 0 || record.index > length) record.index = std::max(length, 0);
    insertSprite(record.src, start + record.index + placed, false);
    ++placed;
  }
}

void RichTextField::clear() {
  sprites_->clear();
  text_->setText("");
  // Follows setText, as it caches the length of the emptied text, from which the next typed change
  // is measured.
  text_->resetLengths();
}

std::string RichTextField::content() const { return text_->text(); }

std::string RichTextField::text() const { return rt::text::replaceAll(text_->text(), kPlaceholder, ""); }

int RichTextField::caretIndex() const { return text_->caretIndex(); }

std::vector<RichTextField::Export> RichTextField::exportXML() const {
  std::vector<Export> exported;
  for (const auto& placed : sprites_->sprites()) {
    rt::Value data;
    // A sprite without DisplaySlots is still exported, with an empty value, so the entries match
    // the sprites one to one.
    if (const auto slots = placed.sprite.as<DisplaySlots>()) data = slots->data();
    exported.push_back({placed.index, std::move(data)});
  }
  std::ranges::stable_sort(exported, {}, &Export::index);
  return exported;
}

bool RichTextField::isSpriteAt(int index) const {
  // Indices count UTF-16 units, not bytes of the string.
  const auto units = rt::text::toUtf16(text_->text());
  return index >= 0 && index < static_cast<int>(units.size()) && units[index] == TextRenderer::kPlaceholder;
}

void RichTextField::requestDraw() {
  // The calls that forget sprites also detach them, so nothing is left to redraw once the last one
  // is gone.
  if (sprites_->count() > 0) invalidate();
}

void RichTextField::drawComponent() {
  if (sprites_->draw()) setY(kTallLift);
}

void RichTextField::onScroll() {
  text_->measureScroll();
  requestDraw();
}

void RichTextField::onTextInput() { text_->recoverDefaultFormat(); }

// Typing 2 characters at 5 leaves the caret at 7, so sprites from 5 on move by 2. Deleting 3 with
// the caret then at 4 removes the sprites in 4 to 6 and moves those from 7 on back by 3.
void RichTextField::onChange() {
  text_->takeTypedChange();
  const int change = text_->cachedLength() - text_->oldLength(), caret = text_->caretIndex();
  if (change > 0) sprites_->shift(caret - change, change);
  if (change < 0) {
    // Removal comes before the shift, which would otherwise bring surviving sprites into the range
    // being removed.
    sprites_->removeRange(caret, caret - change);
    sprites_->shift(caret - change, change);
  }
  // The net length can't tell what was overwritten: one character typed over a selected
  // placeholder is a change of 0, and only this check finds the sprite.
  sprites_->dropOrphans();
  requestDraw();
}

}  // namespace kesra::chat

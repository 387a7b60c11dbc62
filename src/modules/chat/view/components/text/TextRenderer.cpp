/*
 * Extends the text box with the bookkeeping that a field with sprites needs. Edits made by code
 * refresh the cached length at once, so takeTypedChange finds only what the player typed since.
 * measureScroll has to be called after scrolling or a change of text, as scrollHeight returns the
 * last measured value.
 */
#include "modules/chat/view/components/text/TextRenderer.h"

namespace kesra::chat {

TextRenderer::TextRenderer() {
  setMultiline(true);
  setWordWrap(true);
  // The caret excludes what follows it, so the player can't type the character that marks a
  // sprite's place.
  setRestrict("^\\\u3000");
  setDefaultTextFormat({.font = "Arial",
                        .size = 12,
                        .color = 0,
                        .bold = false,
                        .italic = false,
                        .underline = false,
                        .leading = 5,
                        .letterSpacing = 0});
}

void TextRenderer::setText(std::string_view text) {
  rt::TextBox::setText(text);
  cachedLength_ = length();
}

void TextRenderer::setHtmlText(std::string_view markup) {
  rt::TextBox::setHtmlText(markup);
  cachedLength_ = length();
}

void TextRenderer::replaceText(int begin, int end, std::string_view text) {
  rt::TextBox::replaceText(begin, end, text);
  cachedLength_ = length();
}

void TextRenderer::setDefaultTextFormat(const rt::TextFormat& format) {
  format_ = format;
  if (!format_.letterSpacing) format_.letterSpacing = 0;
  rt::TextBox::setDefaultTextFormat(format_);
}

void TextRenderer::takeTypedChange() {
  // Order matters: with 5 cached and 2 typed, the old length becomes 5 and the cached one 7.
  oldLength_ = cachedLength_;
  cachedLength_ = length();
}

bool TextRenderer::ownShapeContains(rt::Point point) const {
  if (!linksOnly_) return true;
  const int index = getCharIndexAtPoint(point);
  // A negative index means no character at the point, so it isn't a link either.
  return index >= 0 && !getTextFormat(index, index + 1).url.value_or("").empty();
}

void TextRenderer::measureScroll() {
  scrollHeight_ = 0;
  if (length() == 0) return;
  for (int line = 0; line < scrollV() - 1 && line < numLines(); ++line) scrollHeight_ += getLineMetrics(line).height;
}

}  // namespace kesra::chat

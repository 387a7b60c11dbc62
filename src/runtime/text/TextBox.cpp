/*
 * Shows, scrolls, selects and edits styled text in a rectangular node. A change to what is laid
 * out goes through layoutChanged(), which drops the layout and the drawn pixels; a change of look
 * alone goes through lookChanged(), which drops the pixels. layout() and paintOwn() make them
 * again on demand. Layout positions become box positions by adding kGutter or, where scrolling
 * counts, textOrigin(). While the box has the focus, an editor handles the keys and adds its
 * composition and marks to what is shown, not to content_.
 */
#include "runtime/text/TextBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Canvas.h"
#include "runtime/host/Page.h"
#include "runtime/text/MarkupReader.h"
#include "runtime/text/MarkupWriter.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextPainter.h"
#include "runtime/text/TextPixels.h"

namespace rt {
namespace {

constexpr std::string_view kEventScheme = "event:";
constexpr double kLongestPixelSide = 8192;

// Lines count from 0. The reference points into the layout and ends with the next layoutChanged().
const TextLayout::Line& checkedLine(const TextLayout& layout, int line) {
  if (line < 0 || line >= std::ssize(layout.lines())) throw RangeError(fmt::format("the text has no line {}", line));
  return layout.lines()[line];
}

/// Grows in half steps, so that a box that is being zoomed is not drawn anew in every frame.
double drawingScale(const Canvas& canvas) {
  constexpr double kTolerance = 0.01;
  // At a pixel ratio of 1, a scale of 1.3 is drawn at 1.5, while the tolerance keeps 1.004 at 1.
  // The zoom is held between 1 and 4.
  const double zoom = std::ceil(canvas.scale() / canvas.pixelRatio() * 2 - kTolerance) / 2;
  return canvas.pixelRatio() * (zoom > 1 ? std::min(zoom, 4.0) : 1);
}

/// The part of the box that the shown lines can touch, with room for slanted and emboldened glyphs.
Rect inkArea(const TextLayout& layout, const TextView& view) {
  Rect area;
  for (int index = view.firstLine; index <= view.lastLine; ++index) {
    const TextLayout::Line& line = layout.lines().at(index);
    const Rect glyphs = Rect::fromEdges(line.x, line.top, layout.xOfIndex(line, line.end), line.bottom());
    // The room to the sides grows with the line's ascent; above and below it is the fixed gutter.
    area = area.united(glyphs.inflated(line.ascent, TextBox::kGutter));
  }
  return area.translated(view.origin).intersection(view.clip);
}

}  // namespace

TextBox::TextBox() = default;
TextBox::~TextBox() = default;

// Content

std::string TextBox::text() const { return text::fromUtf16(content_.units()); }

void TextBox::setText(std::string_view text) {
  // With a style sheet, plain text is read as markup too.
  if (!styleSheet_.empty()) return TextBox::setHtmlText(text);
  // Without this, a later setStyleSheet would read the old markup again and bring back the former
  // text.
  markup_.reset();
  setContent({text::toUtf16(text), defaultStyle_});
}

std::string TextBox::htmlText() const { return markup_ && !styleSheet_.empty() ? *markup_ : writeMarkup(content_); }

void TextBox::setHtmlText(std::string_view markup) {
  // The copy is complete before the old markup goes, which matters because setStyleSheet passes
  // *markup_ itself. After this line the parameter may dangle, so the reading below uses the
  // member.
  markup_ = std::string(markup);
  typesInDefaultStyle_ = false;
  setContent(readMarkup(*markup_, defaultStyle_, styleSheet_, {multiline_, condenseWhite_}));
}

void TextBox::appendText(std::string_view text) {
  // The new text continues the style of the last character.
  splice({length(), length()}, text::toUtf16(text), content_.empty() ? defaultStyle_ : content_.styleAt(length()));
}

void TextBox::replaceText(int begin, int end, std::string_view text) {
  begin = std::clamp(begin, 0, length());
  // The end is held at or after the clamped begin, so a reversed range inserts: in a text of
  // length 5, the range 9 to 2 becomes 5 to 5.
  splice({begin, std::clamp(end, begin, length())}, text::toUtf16(text), defaultStyle_);
}

void TextBox::setContent(StyledText content) {
  if (content == content_) return;  // Countdowns set the same text frame after frame.
  content_ = std::move(content);
  anchor_ = std::min(anchor_, length());
  caret_ = std::min(caret_, length());
  // The range refers to characters of the former text.
  hoveredLink_ = {};
  scrollLeft_ = 0;
  // Comes last because it can emit Scroll, and a listener then finds anchor and caret within the
  // new text.
  layoutChanged();
}

void TextBox::splice(TextRange range, std::u16string_view units, const TextStyle& style) {
  // The count of units behind the range is the one fixed measure: the inserted length can differ
  // from units.size(), as "\r\n" is stored as one unit.
  const int tail = length() - range.end;
  content_.replace(range.begin, range.end, units, style);
  for (int* index : {&anchor_, &caret_}) {
    // Positions behind the range keep their distance from the end, and those in it move behind the
    // insertion. If 1 unit replaces 2 to 5 of 10, the length is 8 and the tail 5, so 7 becomes 5
    // and 3 stays 3.
    if (*index >= range.begin) *index = length() - tail + std::max(*index - range.end, 0);
  }
  markup_.reset();
  hoveredLink_ = {};
  layoutChanged();
}

// Formats

void TextBox::setDefaultTextFormat(const TextFormat& format) {
  defaultStyle_.apply(format);
  typesInDefaultStyle_ = true;
  if (content_.empty()) layoutChanged();
}

// A negative begin means from the start, and a negative end then the whole text. With begin alone
// the range is one character: (3, -1) gives 3 to 4.
TextRange TextBox::formatRange(int begin, int end) const {
  if (begin < 0) return {0, end < 0 ? length() : end};
  return {begin, end < 0 ? begin + 1 : end};
}

TextFormat TextBox::getTextFormat(int begin, int end) const {
  const TextRange range = formatRange(begin, end);
  return content_.empty() ? defaultTextFormat() : content_.commonFormat(range.begin, range.end);
}

void TextBox::setTextFormat(const TextFormat& format, int begin, int end) {
  const TextRange range = formatRange(begin, end);
  // Works on a copy, since setContent compares with content_ and would see no change after an edit
  // in place.
  StyledText formatted = content_;
  formatted.apply(range.begin, range.end, format);
  typesInDefaultStyle_ = false;
  setContent(std::move(formatted));
}

void TextBox::setTextColor(std::uint32_t color) {
  defaultStyle_.apply({.color = color});
  StyledText colored = content_;
  colored.apply(0, length(), {.color = color});
  setContent(std::move(colored));
}

void TextBox::setStyleSheet(StyleSheet sheet) {
  styleSheet_ = std::move(sheet);
  // The sheet's formats are merged into the content while it is read, so a new sheet needs the
  // markup read again.
  if (markup_) TextBox::setHtmlText(*markup_);
}

// The box

void TextBox::setX(double x) {
  // The caller's position is the new reference; a shift kept from before would be taken off it by
  // the next setWidth.
  fitShift_ = 0;
  Node::setX(x);
}

void TextBox::setWidth(double width) {
  if (!std::isfinite(width) || width < 0) return;
  // Takes back what automatic sizing has moved the box, before the given width applies.
  if (fitShift_ != 0) Node::setX(Node::x() - std::exchange(fitShift_, 0));
  // Kept apart because fitToText overwrites size_.width.
  givenWidth_ = width;
  if (std::exchange(size_.width, width) != width) layoutChanged();
}

void TextBox::setHeight(double height) {
  if (!std::isfinite(height) || height < 0) return;
  if (std::exchange(size_.height, height) != height) layoutChanged();
}

void TextBox::setAutoSize(AutoSize autoSize) {
  if (std::exchange(autoSize_, autoSize) != autoSize) layoutChanged();
}

void TextBox::setWordWrap(bool wrap) {
  if (std::exchange(wordWrap_, wrap) == wrap) return;
  // Lines wrap at the width that was asked for, not at the one fitted to the text. wordWrap_ is
  // already set, so a fitting triggered here leaves the width alone.
  if (wrap) TextBox::setWidth(givenWidth_);
  // Needed as well, because setWidth does nothing more when the width stays the same.
  layoutChanged();
}

void TextBox::setBackground(std::optional<std::uint32_t> color) {
  background_ = color;
  contentChanged();
}

void TextBox::setBorder(std::optional<std::uint32_t> color) {
  border_ = color;
  contentChanged();
}

// Measures

double TextBox::textWidth() const { return layout().width(); }
double TextBox::textHeight() const { return layout().height(); }
int TextBox::numLines() const { return static_cast<int>(layout().lines().size()); }

LineMetrics TextBox::getLineMetrics(int line) const {
  // A copy, so that moving x leaves the layout unchanged.
  LineMetrics metrics = checkedLine(layout(), line);
  metrics.x += kGutter;
  return metrics;
}

int TextBox::getLineOffset(int line) const { return checkedLine(layout(), line).begin; }

int TextBox::getLineLength(int line) const { return checkedLine(layout(), line).end - getLineOffset(line); }

int TextBox::getLineIndexOfChar(int index) const {
  return index >= 0 && index < length() ? layout().lineOfIndex(index) : -1;
}

std::optional<Rect> TextBox::getLineInkBounds(int line) const {
  const auto ink = layout().inkBox(checkedLine(layout(), line));
  return ink ? std::optional(ink->translated({kGutter, kGutter})) : std::nullopt;
}

std::optional<Rect> TextBox::getCharBoundaries(int index) const {
  if (index < 0 || index >= length() || content_.units()[index] == u'\n') return std::nullopt;
  return layout().charBox(index).translated({kGutter, kGutter});
}

int TextBox::getCharIndexAtPoint(Point point) const {
  if (!ownBounds()->contains(point)) return -1;
  const int index = layout().charIndexAt(point - textOrigin()).value_or(-1);
  // The shown text can be longer than the content while a composition is in it, so the index is
  // checked against the content.
  return index < length() ? index : -1;
}

const TextLayout& TextBox::layout() const {
  if (!layout_) {
    const double width = innerArea().width;
    // Without word wrap the lines get no width limit; the inner width then only serves to align
    // them.
    layout_ = std::make_unique<TextLayout>(shownText(), defaultStyle_, wordWrap_ ? std::optional(width) : std::nullopt);
    layout_->align(width);
  }
  return *layout_;
}

StyledText TextBox::shownText() const {
  StyledText shown = content_;
  // The composition goes in before the masking, so it is masked as well.
  if (editor_) editor_->insertComposition(shown);
  if (!displayAsPassword_ || shown.empty()) return shown;
  // One asterisk per UTF-16 unit keeps the indices of the layout equal to those of the text.
  return {std::u16string(shown.length(), u'*'), shown.styleAt(0)};
}

Rect TextBox::innerArea() const { return ownBounds()->inflated(-kGutter, -kGutter); }

// Scrolling moves the layout up: a first line with its top at 60 puts the origin 60 above the
// gutter.
Point TextBox::textOrigin() const { return {kGutter - scrollLeft_, kGutter - layout().lines().at(firstLine_).top}; }

/// The layout is made when first needed, so that a box can be set up in many steps at no cost.
void TextBox::layoutChanged() {
  layout_.reset();
  lookChanged();
  if (autoSize_ != AutoSize::None) fitToText();
  // An unscrolled box without listeners has nothing to correct or announce, so the layout need not
  // be made here.
  if (firstLine_ == 0 && !hasListener(Scroll)) return;

  const int maxScroll = maxScrollV();
  const bool rangeChanged = std::exchange(announcedMaxScroll_, maxScroll) != maxScroll;
  // When the text has become too short for the position, setScrollV emits the event itself; hence
  // the else.
  if (scrollV() > maxScroll) {
    setScrollV(maxScroll);
  } else if (rangeChanged) {
    emit(Scroll);
  }
}

void TextBox::fitToText() {
  const TextLayout::Line& lastLine = layout().lines().back();
  size_.height = (acceptsText() ? lastLine.bottom() : textHeight()) + 2 * kGutter;
  if (wordWrap_) return;

  // Has to be worked out before the width changes. If a box of 100 needs only 60, 40 are freed:
  // Center moves it by 20 and Right by 40, times the scale, so its middle or right edge stays in
  // place.
  const double freed = size_.width - (textWidth() + 2 * kGutter);
  const double share = autoSize_ == AutoSize::Center ? 0.5 : autoSize_ == AutoSize::Right ? 1 : 0;
  const double shift = freed * share * Node::scaleX();
  size_.width = textWidth() + 2 * kGutter;
  // The layout was aligned to the former width.
  layout_->align(textWidth());
  fitShift_ += shift;
  // The box's own setX would clear fitShift_, which setWidth needs to undo the move.
  Node::setX(Node::x() + shift);
}

// Scrolling

void TextBox::setScrollV(int line) { scrollTo(std::max(line, 1) - 1, scrollLeft_); }

// The first line, counted from 1, from which the rest of the text fits. With five lines of 20 and
// an inner height of 60 it is 3. The last line counts even when it is taller than the box.
int TextBox::maxScrollV() const {
  const auto& lines = layout().lines();
  int first = numLines() - 1;
  while (first > 0 && lines.back().bottom() - lines[first - 1].top <= innerArea().height) --first;
  return first + 1;
}

int TextBox::bottomScrollV() const {
  const auto& lines = layout().lines();
  // The first shown line counts even when it does not fit.
  int last = firstLine_;
  while (last + 1 < numLines() && lines[last + 1].bottom() - lines[firstLine_].top <= innerArea().height) ++last;
  return last + 1;
}

void TextBox::scrollTo(int firstLine, double left) {
  firstLine = std::clamp(firstLine, 0, maxScrollV() - 1);
  // An unchanged position emits nothing, so a listener may set the same position again without a
  // loop.
  if (firstLine == firstLine_ && left == scrollLeft_) return;
  firstLine_ = firstLine;
  scrollLeft_ = left;
  lookChanged();
  emit(Scroll);
}

// Selecting and typing

void TextBox::setType(TextType type) {
  if (std::exchange(type_, type) != type) layoutChanged();
}

void TextBox::setDisplayAsPassword(bool masked) {
  if (std::exchange(displayAsPassword_, masked) != masked) layoutChanged();
}

TextRange TextBox::selection() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }

void TextBox::setSelection(int anchor, int caret) {
  anchor_ = std::clamp(anchor, 0, length());
  caret_ = std::clamp(caret, 0, length());
  if (editor_) editor_->revealCaret();
}

Rect TextBox::caretBounds() const { return layout().charBox(caret_).translated(textOrigin()); }

TextRange TextBox::linkAt(Point point) const {
  const int index = getCharIndexAtPoint(point);
  if (index < 0 || content_.styleAt(index).url.empty()) return {};
  const auto& runs = content_.runs();
  // Neighbouring runs with the same url form one link, so a link with a bold word in it is hovered
  // and followed as a whole.
  int first = content_.runAt(index);
  int last = first;
  while (first > 0 && runs[first - 1].style.url == runs[last].style.url) --first;
  while (last + 1 < std::ssize(runs) && runs[last + 1].style.url == runs[first].style.url) ++last;
  return {runs[first].begin, runs[last].end};
}

void TextBox::followLink(TextRange link) {
  // A copy, because a listener may change the content during the dispatch.
  const std::string url = content_.styleAt(link.begin).url;
  if (url.starts_with(kEventScheme)) {
    // Listeners get what follows the scheme: "event:buy" arrives as "buy".
    dispatch(TextEvent(Link, url.substr(kEventScheme.size())));
  } else {
    openInBrowser(url);
  }
}

Node::PointerShape TextBox::pointerShapeAt(Point point) const {
  if (!linkAt(point).empty()) return PointerShape::Hand;
  return takesFocus() ? PointerShape::Text : PointerShape::Inherited;
}

void TextBox::respondToPointer(const PointerEvent& event) {
  const TextRange link = event.type() == Out.name ? TextRange() : linkAt({event.localX, event.localY});
  // Hovering alters the look only through the sheet's "a:hover" format, so without a sheet nothing
  // is redrawn.
  if (std::exchange(hoveredLink_, link) != link && !styleSheet_.empty()) lookChanged();

  if (event.type() == Wheel.name) {
    if (mouseWheelEnabled_) setScrollV(scrollV() - event.delta);
  } else if (event.type() == Click.name || event.type() == DoubleClick.name) {
    // A click that ends a selection by dragging must not follow the link under the pointer.
    const bool endsSelecting = editor_ && editor_->hasDragged();
    if (!link.empty() && !endsSelecting) followLink(link);
  } else if (editor_) {
    editor_->respondToPointer(event);
  }
}

void TextBox::respondToKey(const KeyEvent& event) {
  if (editor_) editor_->respondToKey(event);
}

void TextBox::respondToText(const std::string& text) {
  if (editor_) editor_->enter(text);
}

void TextBox::respondToComposition(const std::string& text, int caret) {
  if (editor_) editor_->compose(text, caret);
}

void TextBox::respondToFocus(bool focused) {
  editor_ = focused ? make<TextEditor>(this) : nullptr;
  scrollLeft_ = 0;
  // The shown text includes the editor's composition, so it is laid out anew when the editor comes
  // or goes.
  layoutChanged();
}

// Drawing

void TextBox::lookChanged() {
  pixels_ = {};
  contentChanged();
}

TextView TextBox::view() const {
  TextView view{.origin = textOrigin(),
                .clip = ownBounds()->inflated(1 - kGutter, 0),
                .firstLine = firstLine_,
                .lastLine = bottomScrollV() - 1,
                .hoveredLink = hoveredLink_,
                .hoverFormat = styleSheet_.style("a:hover")};
  // A line that lacks only a few pixels of room is still readable.
  if (view.lastLine + 1 < numLines()) {
    const TextLayout::Line& next = layout().lines()[view.lastLine + 1];
    // The baseline has to fit, not the bottom. bottomScrollV() does not count such a line.
    if (view.origin.y + next.baseline() <= size_.height) ++view.lastLine;
  }
  if (editor_) editor_->addMarks(view);
  return view;
}

TextBox::Pixels TextBox::drawPixels(double scale) const {
  const TextView shown = view();
  const Rect ink = inkArea(layout(), shown);
  // An empty text is still drawn when it has a caret. The empty result carries the scale, so
  // paintOwn does not try again in every frame.
  if (ink.isEmpty() || (layout().text().empty() && !shown.caret)) return {.scale = scale};

  // Large boxes are drawn more coarsely to keep the bitmap within the limit; the two pixels taken
  // off leave room for rounding outwards. Ink that reaches 5000 at a scale of 2 gets a density of
  // 1.638.
  const double density = std::min(scale, (kLongestPixelSide - 2) / std::max(ink.right(), ink.bottom()));
  const auto down = [density](double value) { return static_cast<int>(std::floor(value * density)); };
  const auto up = [density](double value) { return static_cast<int>(std::ceil(value * density)); };
  const PixelBox box{down(ink.x), down(ink.y), up(ink.right()), up(ink.bottom())};

  const auto bitmap = make<TextPixels>(box.width(), box.height());
  paintText(layout(), shown, {bitmap->editPixels().data(), box.width(), box}, density);
  // The place comes from the rounded box, so bitmap pixels keep the exact density. The scale kept
  // is the requested one: with the reduced density, paintOwn would find a mismatch and redraw in
  // every frame.
  return {bitmap, {box.left / density, box.top / density, box.width() / density, box.height() / density}, scale};
}

void TextBox::paintOwn(Canvas& canvas) {
  const auto [width, height] = size_;
  if (background_) canvas.fillRect({0, 0, width, height}, *background_);
  // The border lies inside the box, one unit thick, so a smaller box gets none.
  if (border_ && width >= 1 && height >= 1) {
    for (const Rect& edge :
         {Rect{0, 0, width, 1}, Rect{0, height - 1, width, 1}, Rect{0, 0, 1, height}, Rect{width - 1, 0, 1, height}}) {
      canvas.fillRect(edge, *border_);
    }
  }
  const double scale = drawingScale(canvas);
  // The pixels are kept until the drawing scale takes another step or lookChanged() drops them.
  if (pixels_.scale != scale) pixels_ = drawPixels(scale);
  if (pixels_.bitmap) canvas.drawBitmap(*pixels_.bitmap, pixels_.bitmap->rect(), pixels_.place, true);
}

}  // namespace rt

/*
 * Adds up glyph advances once and derives everything else from the running sums. The constructor
 * measures first, then breaks each paragraph in turn and appends its lines from top to bottom.
 * Line widths, caret places and hit tests are differences between two entries of the offset table.
 * Lookups by index or height are binary searches, so lines must stay ordered by where they begin
 * and by their top.
 */
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/App.h"
#include "runtime/text/CodePoints.h"
#include "runtime/text/Font.h"
#include "runtime/text/FontBook.h"

namespace rt {
namespace {

/// For each unit of a paragraph, whether a line may start with it.
std::vector<bool> findLineStarts(std::u16string_view paragraph) {
  const int length = static_cast<int>(paragraph.size());
  std::string bytes;
  // Pango counts characters, the layout counts UTF-16 units. Both loops step by whole characters,
  // so one attribute matches one character and the second half of a surrogate pair is never marked
  // as a line start.
  for (int i = 0; i < length; i = codepoints::next(paragraph, i)) {
    char encoded[6];
    // Control characters are passed as spaces, so a tab counts as a blank and still yields exactly
    // one attribute.
    bytes.append(encoded, g_unichar_to_utf8(std::max(codepoints::at(paragraph, i), U' '), encoded));
  }
  std::vector<PangoLogAttr> attributes(length + 1);
  pango_default_break(bytes.data(), static_cast<int>(bytes.size()), nullptr, attributes.data(), length + 1);

  std::vector<bool> starts(length + 1);
  for (int i = 0, character = 0; i < length; i = codepoints::next(paragraph, i), ++character) {
    starts[i] = attributes[character].is_line_break;
  }
  return starts;
}

}  // namespace

TextLayout::TextLayout(StyledText text, const TextStyle& emptyStyle, std::optional<double> wrapWidth)
    : text_(std::move(text)) {
  measure();
  for (int begin = 0; begin <= text_.length();) {
    const int end = static_cast<int>(std::min(text_.units().find(u'\n', begin), text_.units().size()));
    breakParagraph(begin, end, wrapWidth, emptyStyle);
    begin = end + 1;
  }
}

void TextLayout::measure() {
  const std::u16string& units = text_.units();
  offsets_.reserve(units.size() + 1);
  offsets_.push_back(0);
  for (const StyledText::Run& run : text_.runs()) {
    Font& font = *fonts_.emplace_back(instance<FontBook>().font(run.style));
    for (int i = run.begin; i < run.end; ++i) {
      // A pair's advance falls wholly on its first unit; the second unit and the line feed add
      // nothing.
      const bool takesRoom = units[i] != u'\n' && !codepoints::splitsPair(units, i);
      const double advance = takesRoom ? font.glyph(codepoints::at(units, i)).advance + run.style.letterSpacing : 0;
      // Offsets must not fall, even when negative letter spacing outweighs an advance: 7 with a
      // spacing of -10 adds 0, not -3.
      offsets_.push_back(offsets_.back() + std::max(advance, 0.0));
    }
  }
}

void TextLayout::breakParagraph(int begin, int end, std::optional<double> wrapWidth, const TextStyle& emptyStyle) {
  const TextAlign align = (text_.empty() ? emptyStyle : text_.styleAt(begin)).align;
  int lineBegin = begin;
  // With characters 10 wide and a wrap width of 45, "ab cd" measures 50 and must break. Four
  // characters fit, no line may start at "d", so the break backs up to "c" and the lines are "ab "
  // and "cd".
  if (wrapWidth && offsets_[end] - offsets_[begin] > *wrapWidth) {
    const std::vector<bool> starts = findLineStarts(std::u16string_view(text_.units()).substr(begin, end - begin));
    for (int fits = fittingEnd(begin, end, *wrapWidth); fits < end; fits = fittingEnd(lineBegin, end, *wrapWidth)) {
      int lineEnd = fits;
      while (lineEnd > lineBegin && !starts[lineEnd - begin]) --lineEnd;
      if (lineEnd == lineBegin) lineEnd = fits;  // One word is wider than the line.
      addLine(lineBegin, lineEnd, align, emptyStyle);
      lineBegin = lineEnd;
    }
  }
  // The last line of a paragraph takes in its line feed; the clamp covers the final paragraph,
  // which has none.
  addLine(lineBegin, std::min(end + 1, text_.length()), align, emptyStyle);
}

/// At least one character always fits, and spaces may hang over the edge.
int TextLayout::fittingEnd(int begin, int end, double width) const {
  const std::u16string& units = text_.units();
  int at = codepoints::next(units, begin);
  while (at < end && (units[at] == u' ' || offsets_[at + 1] - offsets_[begin] <= width)) {
    at = codepoints::next(units, at);
  }
  return at;
}

void TextLayout::addLine(int begin, int end, TextAlign align, const TextStyle& emptyStyle) {
  Line line;
  line.begin = begin;
  line.end = end;
  line.align = align;
  line.top = lines_.empty() ? 0 : lines_.back().top + lines_.back().height;
  line.leading = (text_.empty() ? emptyStyle : text_.styleAt(begin)).leading;

  const auto makeRoomFor = [&line](const Font& font) {
    line.ascent = std::max(line.ascent, font.ascent());
    line.descent = std::max(line.descent, font.descent());
  };
  if (text_.empty()) {
    makeRoomFor(*instance<FontBook>().font(emptyStyle));
  } else {
    // Looks at the line's last character, not at `end`, whose run may belong to the next line.
    const int lastRun = text_.runAt(std::max(begin, end - 1));
    for (int run = text_.runAt(begin); run <= lastRun; ++run) makeRoomFor(fontOfRun(run));
  }
  // Negative leading may draw lines together, but a height below zero would put the tops out of
  // order for lineAtHeight().
  line.height = std::max(line.ascent + line.descent + line.leading, 0.0);

  // Spaces at a wrap don't count towards the width, or they would shift centered and right-aligned
  // lines. Spaces before a line feed and at the end of the text do count.
  int inkEnd = end;
  while (end < text_.length() && inkEnd > begin && text_.units()[inkEnd - 1] == u' ') --inkEnd;
  line.width = offsets_[inkEnd] - offsets_[begin];
  lines_.push_back(line);
}

void TextLayout::align(double width) {
  for (Line& line : lines_) {
    const double room = std::max(width - line.width, 0.0);
    line.x = std::floor(line.align == TextAlign::Center ? room / 2 : line.align == TextAlign::Right ? room : 0);
  }
}

double TextLayout::width() const { return std::ranges::max_element(lines_, {}, &Line::width)->width; }

int TextLayout::lineOfIndex(int index) const {
  // Finds the first line that begins after the index and steps back one. An index at a wrap thus
  // belongs to the later line.
  const auto after = std::ranges::upper_bound(lines_, index, {}, &Line::begin);
  return std::max(static_cast<int>(after - lines_.begin()) - 1, 0);
}

int TextLayout::lineAtHeight(double y) const {
  const auto after = std::ranges::upper_bound(lines_, y, {}, &Line::top);
  return std::max(static_cast<int>(after - lines_.begin()) - 1, 0);
}

double TextLayout::xOfIndex(const Line& line, int index) const {
  return line.x + offsets_.at(std::clamp(index, line.begin, line.end)) - offsets_.at(line.begin);
}

int TextLayout::lastCaretIndex(int line) const {
  const int end = lines_.at(line).end;
  // The end of any line but the last is also the start of the next, so the caret stops one
  // character earlier.
  return line + 1 == std::ssize(lines_) ? end : codepoints::previous(text_.units(), end);
}

int TextLayout::caretIndexAt(int lineIndex, double x) const {
  const Line& line = lines_.at(lineIndex);
  const int last = lastCaretIndex(lineIndex);
  int index = line.begin;
  // Moves on only when `x` is past the middle of a character, so the caret lands at the nearer
  // edge.
  while (index < last && x > (xOfIndex(line, index) + xOfIndex(line, index + 1)) / 2) {
    index = codepoints::next(text_.units(), index);
  }
  return index;
}

Rect TextLayout::charBox(int index) const {
  const Line& line = lines_.at(lineOfIndex(index));
  const double left = xOfIndex(line, index);
  return {left, line.top, xOfIndex(line, index + 1) - left, line.height};
}

std::optional<Rect> TextLayout::inkBox(const Line& line) const {
  std::optional<double> left, right;
  for (int index = line.begin; index < line.end; ++index) {
    if (codepoints::splitsPair(text_.units(), index)) continue;
    const Font::Glyph& glyph = fontOfRun(text_.runAt(index)).glyph(codepoints::at(text_.units(), index));
    if (!glyph.face || glyph.inkRight <= glyph.inkLeft) continue;
    const double x = xOfIndex(line, index);
    left = std::min(left.value_or(x + glyph.inkLeft), x + glyph.inkLeft);
    right = std::max(right.value_or(x + glyph.inkRight), x + glyph.inkRight);
  }
  if (!left) return std::nullopt;
  return Rect::fromEdges(*left, line.top, *right, line.top + line.height);
}

std::optional<int> TextLayout::charIndexAt(Point point) const {
  const Line& line = lines_.at(lineAtHeight(point.y));
  if (point.y < line.top || point.y >= line.top + line.height || point.x < line.x) return std::nullopt;
  for (int index = line.begin; index < line.end; ++index) {
    // Units without width can't match here, as their right edge is also that of whatever precedes
    // them.
    if (point.x < xOfIndex(line, index + 1)) return index;
  }
  return std::nullopt;
}

}  // namespace rt

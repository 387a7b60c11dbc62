/*
 * Writes each line of a styled text as a TEXTFORMAT and a P tag that hold one FONT tag per run.
 * Leading and alignment belong to the paragraph and are taken from its first character; the other
 * properties are written per run.
 */
#include "runtime/text/MarkupWriter.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"

namespace rt {
namespace {

std::string_view alignmentName(TextAlign align) {
  // Indexed by the enumerator's value, so the names must keep the order of TextAlign.
  constexpr std::string_view kNames[] = {"LEFT", "CENTER", "RIGHT"};
  return kNames[static_cast<int>(align)];
}

std::string runMarkup(std::u16string_view units, const TextStyle& style) {
  // Escaping has to come before the tags are wrapped around, or they would be escaped too.
  std::string markup = escapeMarkup(text::fromUtf16(units));
  if (style.underline) markup = fmt::format("<U>{}</U>", markup);
  if (style.italic) markup = fmt::format("<I>{}</I>", markup);
  if (style.bold) markup = fmt::format("<B>{}</B>", markup);
  if (!style.url.empty()) markup = fmt::format(R"(<A HREF="{}">{}</A>)", escapeMarkup(style.url), markup);
  return fmt::format(R"(<FONT FACE="{}" SIZE="{}" COLOR="#{:06X}" LETTERSPACING="{}">{}</FONT>)",
                     escapeMarkup(style.font), style.size, style.color, style.letterSpacing, markup);
}

std::string paragraphMarkup(const StyledText& text, int begin, int end) {
  const TextStyle& first = text.styleAt(begin);
  std::string runs;
  for (int at = begin; at < end;) {
    const StyledText::Run& run = text.runs().at(text.runAt(at));
    // A run can go on past the line break, so it is cut to the paragraph.
    const int to = std::min(end, run.end);
    runs += runMarkup(std::u16string_view(text.units()).substr(at, to - at), run.style);
    at = to;
  }
  return fmt::format(R"(<TEXTFORMAT LEADING="{}"><P ALIGN="{}">{}</P></TEXTFORMAT>)", first.leading,
                     alignmentName(first.align), runs);
}

}  // namespace

std::string writeMarkup(const StyledText& text) {
  std::string markup;
  if (text.empty()) return markup;
  // Equality is allowed so that a final break yields an empty last paragraph: "a\n" gives the
  // ranges 0 to 1 and 2 to 2. For the latter styleAt falls back to the last run.
  for (int begin = 0; begin <= text.length();) {
    const int end = static_cast<int>(std::min(text.units().find(u'\n', begin), text.units().size()));
    markup += paragraphMarkup(text, begin, end);
    begin = end + 1;
  }
  return markup;
}

}  // namespace rt

/*
 * Reads markup from front to back into styled text. read() cuts off one tag or one stretch of text
 * at a time; tags push and pop a stack of styles, and text is appended in the style on top. The
 * end of a paragraph only notes a break as owed, and the next shown text, paragraph or break tag
 * adds it.
 */
#include "runtime/text/MarkupReader.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Text.h"
#include "runtime/text/Lexing.h"
#include "runtime/text/Markup.h"

namespace rt {
namespace {

// Counts the base entry too. A tag beyond this depth is ignored, and its text takes the style on
// top of the stack.
constexpr std::size_t kDeepestNesting = 128;

struct Tag {
  std::string name;
  bool isEnd = false;
  bool isEmpty = false;  // <name/>
  std::vector<std::pair<std::string, std::string>> attributes;

  /// "" when absent.
  std::string_view attribute(std::string_view wanted) const {
    // With a repeated attribute the first one wins.
    for (const auto& [key, value] : attributes) {
      if (key == wanted) return value;
    }
    return {};
  }
};

/// Takes everything before the first of `stops` off the front of `rest`.
std::string_view takeBefore(std::string_view& rest, std::string_view stops) {
  const auto taken = rest.substr(0, rest.find_first_of(stops));
  rest.remove_prefix(taken.size());
  return taken;
}

// Blanks around the character go as well; the ones in front are dropped even when the character is
// not there.
bool takeCharacter(std::string_view& rest, char wanted) {
  rest = text::trimmed(rest);
  if (!rest.starts_with(wanted)) return false;
  rest = text::trimmed(rest.substr(1));
  return true;
}

// A quoted value ends at its own kind of quote, so a double-quoted one may hold an apostrophe.
// Without the closing quote it takes all that is left.
std::string_view takeAttributeValue(std::string_view& rest) {
  if (!rest.starts_with('"') && !rest.starts_with('\'')) return takeBefore(rest, lexing::kBlanks);
  const std::string_view quote = rest.substr(0, 1);
  rest.remove_prefix(1);
  const auto value = takeBefore(rest, quote);
  takeCharacter(rest, quote.front());
  return value;
}

/// `inside` is what stands between the angle brackets.
Tag readTag(std::string_view inside) {
  Tag tag;
  tag.isEnd = takeCharacter(inside, '/');
  // The slash goes before the attributes are read, or an unquoted last value would swallow it.
  tag.isEmpty = inside.ends_with('/');
  if (tag.isEmpty) inside.remove_suffix(1);
  tag.name = text::toLower(takeBefore(inside, lexing::kBlanks));
  while (!(inside = text::trimmed(inside)).empty()) {
    std::string key = text::toLower(takeBefore(inside, "= \t\r\n"));
    // A key without '=' is dropped: of "a b c=1" only c is kept.
    if (takeCharacter(inside, '=')) {
      tag.attributes.emplace_back(std::move(key), unescapeMarkup(takeAttributeValue(inside)));
    }
  }
  return tag;
}

/// The length of the tag that `markup` starts with; 0 when it starts with text, as in "<3" or "< 5".
std::size_t tagLength(std::string_view markup) {
  if (markup.size() < 3 || markup[0] != '<') return 0;
  const char first = markup[1];
  const bool isLetter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  if (!isLetter && first != '/' && first != '!') return 0;
  // Another '<' before the '>' makes the first one text, so "<b <i>" is the text "<b " and the tag
  // "<i>". Quotes are not heeded here: a '>' in an attribute has to be written as an entity.
  const auto end = markup.find_first_of("<>", 1);
  return end != std::string_view::npos && markup[end] == '>' ? end + 1 : 0;
}

TextFormat fontTagFormat(const Tag& tag, double currentSize) {
  const std::string_view size = tag.attribute("size");
  TextFormat format{.size = lexing::number(size),
                    .color = lexing::color(tag.attribute("color")),
                    .letterSpacing = lexing::number(tag.attribute("letterspacing"))};
  // A signed size is relative to the surrounding one: at 12, "+2" gives 14 and "-3" gives 9.
  if (format.size && (size.starts_with('+') || size.starts_with('-'))) *format.size += currentSize;
  if (const auto face = tag.attribute("face"); !face.empty()) format.font = face;
  return format;
}

TextFormat tagFormat(const Tag& tag, const TextStyle& current) {
  if (tag.name == "font") return fontTagFormat(tag, current.size);
  if (tag.name == "b" || tag.name == "strong") return {.bold = true};
  if (tag.name == "i" || tag.name == "em") return {.italic = true};
  if (tag.name == "u") return {.underline = true};
  // Without href this sets an empty url, which counts as no link, even inside another link.
  if (tag.name == "a") return {.url = std::string(tag.attribute("href"))};
  if (tag.name == "p") return {.align = lexing::alignment(tag.attribute("align"))};
  if (tag.name == "textformat") return {.leading = lexing::number(tag.attribute("leading"))};
  return {};
}

class MarkupReader {
 public:
  MarkupReader(const TextStyle& base, const StyleSheet& sheet, MarkupOptions options)
      : sheet_(sheet), options_(options), open_{{"", base}} {}

  StyledText read(std::string_view markup) {
    while (!markup.empty()) {
      std::size_t length = tagLength(markup);
      if (length > 0) {
        addTag(readTag(markup.substr(1, length - 2)));
      } else {
        // The search starts at 1, so a stray '<' at the front is taken as text and each turn of
        // the loop makes progress.
        length = std::min(markup.find('<', 1), markup.size());
        addText(markup.substr(0, length));
      }
      markup.remove_prefix(length);
    }
    return std::move(text_);
  }

 private:
  struct OpenTag {
    std::string name;
    TextStyle style;
  };

  const TextStyle& style() const { return open_.back().style; }
  bool atLineStart() const { return text_.empty() || text_.units().back() == u'\n'; }

  void addTag(const Tag& tag) {
    // Remembers a start tag for just the next piece of markup: a "</br>" right after "<br>" adds
    // nothing, while one on its own is a break.
    const bool followsBreakTag = std::exchange(afterBreakTag_, tag.name == "br" && !tag.isEnd);
    if (tag.name == "br") {
      if (!tag.isEnd || !followsBreakTag) addBreak();
    } else if (tag.isEnd) {
      close(tag.name);
    } else if (!tag.isEmpty) {
      open(tag);
    }
  }

  void open(const Tag& tag) {
    if (open_.size() >= kDeepestNesting) return;
    // A new paragraph needs a line of its own. Paying an owed break already gives one, so the
    // order of these tests prevents a second.
    if (tag.name == "p" && !addOwedBreak() && !atLineStart()) addBreak();

    TextStyle next = style();
    next.apply(tagFormat(tag, next));
    if (!sheet_.empty()) {
      // Later formats win: the sheet's rule for the tag overrides the tag's own attributes, and
      // its class overrides both.
      next.apply(sheet_.style(tag.name));
      if (tag.name == "a") next.apply(sheet_.style("a:link"));
      next.apply(sheet_.style(std::string(".").append(tag.attribute("class"))));
    }
    open_.push_back({tag.name, std::move(next)});
  }

  /// Also closes whatever was left open inside the tag.
  void close(const std::string& name) {
    // Stops above entry 0, so an end tag without a start changes nothing and the base style stays.
    for (std::size_t depth = open_.size() - 1; depth > 0; --depth) {
      if (open_[depth].name != name) continue;
      // The style has to be saved before the stack is cut. Nested paragraphs that end together owe
      // a single break, as the later one overwrites the earlier.
      if (name == "p" && options_.multiline) owedBreak_ = open_[depth].style;
      open_.resize(depth);
      return;
    }
  }

  void addText(std::string_view markup) {
    afterBreakTag_ = false;
    // Condensing comes before unescaping, so blanks written as entities are kept.
    const std::string shown = unescapeMarkup(options_.condenseWhite ? condensed(markup) : markup);
    // Blanks that condense to nothing do not pay the owed break, so the space between "</p>" and
    // "<p>" gives no extra line.
    if (shown.empty()) return;
    addOwedBreak();
    text_.append(text::toUtf16(shown), style());
  }

  std::string condensed(std::string_view markup) const {
    std::string result;
    // Looks back across tags: in "a <b> b</b>" the second blank is dropped because the text
    // already ends in a space. An empty text counts as line start, which guards back().
    bool afterBlank = owedBreak_ || atLineStart() || text_.units().back() == u' ';
    for (const char c : markup) {
      const bool isBlank = lexing::kBlanks.find(c) != std::string_view::npos;
      if (!isBlank || !afterBlank) result += isBlank ? ' ' : c;
      afterBlank = isBlank;
    }
    return result;
  }

  void addBreak() {
    // The owed break comes first, so "<p>a</p><br>b" has an empty line between a and b.
    addOwedBreak();
    if (options_.multiline) text_.append(u"\n", style());
  }

  bool addOwedBreak() {
    if (!owedBreak_) return false;
    text_.append(u"\n", *std::exchange(owedBreak_, std::nullopt));
    return true;
  }

  const StyleSheet& sheet_;
  MarkupOptions options_;
  std::vector<OpenTag> open_;           // The first entry holds the base style and is never closed.
  std::optional<TextStyle> owedBreak_;  // A paragraph has ended; its break is added once more follows.
  bool afterBreakTag_ = false;
  StyledText text_;
};

}  // namespace

StyledText readMarkup(std::string_view markup, const TextStyle& base, const StyleSheet& sheet, MarkupOptions options) {
  return MarkupReader(base, sheet, options).read(markup);
}

}  // namespace rt

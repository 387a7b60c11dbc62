/*
 * Keeps a list of formats under lower-case selectors and fills it from a small subset of CSS.
 * parse() takes the selectors up to '{' and the declarations up to '}', then merges the format
 * into the rule of each selector, so several blocks for one selector add up. setStyle replaces a
 * rule instead.
 */
#include "runtime/text/StyleSheet.h"

#include "runtime/core/Text.h"
#include "runtime/text/Lexing.h"

namespace rt {
namespace {

/// Takes the text up to `separator`, and the separator, off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
  const auto at = rest.find(separator);
  const auto taken = rest.substr(0, at);
  // A missing separator takes all that is left and empties the rest, which ends the callers' loops
  // on unfinished input.
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  return text::trimmed(taken);
}

TextFormat readDeclaration(std::string_view name, std::string_view value) {
  const std::string word = text::toLower(value);
  if (name == "color") return {.color = lexing::color(value)};
  // Just the first family of a list is kept: "Arial, sans-serif" gives "Arial".
  if (name == "font-family") return {.font = std::string(takeUntil(value, ','))};
  if (name == "font-size") return {.size = lexing::number(value)};
  // Any other word sets false instead of leaving the property unset, so "normal" can switch off an
  // inherited bold.
  if (name == "font-weight") return {.bold = word == "bold"};
  if (name == "font-style") return {.italic = word == "italic"};
  if (name == "text-decoration") return {.underline = word == "underline"};
  if (name == "text-align") return {.align = lexing::alignment(value)};
  if (name == "leading") return {.leading = lexing::number(value)};
  if (name == "letter-spacing") return {.letterSpacing = lexing::number(value)};
  return {};
}

TextFormat readDeclarations(std::string_view block) {
  TextFormat format;
  while (!block.empty()) {
    std::string_view declaration = takeUntil(block, ';');
    // Without a colon the whole declaration is the name and the value is empty.
    const std::string name = text::toLower(takeUntil(declaration, ':'));
    format.merge(readDeclaration(name, text::trimmed(declaration)));
  }
  return format;
}

}  // namespace

void StyleSheet::parse(std::string_view css) {
  while (!css.empty()) {
    // Blanks after the last block leave no selectors, so they add no rule.
    std::string_view selectors = takeUntil(css, '{');
    const TextFormat format = readDeclarations(takeUntil(css, '}'));
    while (!selectors.empty()) rule(takeUntil(selectors, ',')).merge(format);
  }
}

void StyleSheet::setStyle(std::string_view selector, TextFormat format) { rule(selector) = std::move(format); }

TextFormat StyleSheet::style(std::string_view selector) const {
  const std::string wanted = text::toLower(selector);
  for (const auto& [name, format] : rules_) {
    if (name == wanted) return format;
  }
  return {};
}

// Finds or adds the rule. The reference points into a vector and holds only until the next rule is
// added, so callers use it at once.
TextFormat& StyleSheet::rule(std::string_view selector) {
  std::string wanted = text::toLower(selector);
  for (auto& [name, format] : rules_) {
    if (name == wanted) return format;
  }
  return rules_.emplace_back(std::move(wanted), TextFormat()).second;
}

}  // namespace rt

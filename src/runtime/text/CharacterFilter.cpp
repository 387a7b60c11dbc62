/*
 * Tests each UTF-16 unit against the pattern, read from left to right, and keeps the unit, its
 * other case or nothing.
 */
#include "runtime/text/CharacterFilter.h"

namespace rt {
namespace {

char16_t takeLiteral(std::u16string_view& pattern) {
  // The pattern must not be empty. A backslash at its very end stands for itself.
  if (pattern.size() > 1 && pattern.front() == u'\\') pattern.remove_prefix(1);
  const char16_t literal = pattern.front();
  pattern.remove_prefix(1);
  return literal;
}

bool patternAccepts(std::u16string_view pattern, char16_t unit) {
  bool accepted = pattern.starts_with(u'^');
  bool accepting = true;
  while (!pattern.empty()) {
    if (pattern.front() == u'^') {
      accepting = !accepting;
      pattern.remove_prefix(1);
      continue;
    }
    const char16_t first = takeLiteral(pattern);
    char16_t last = first;
    // A "-" at the end makes no range and is taken literally.
    if (pattern.size() > 1 && pattern.front() == u'-') {
      pattern.remove_prefix(1);
      last = takeLiteral(pattern);
    }
    // The last matching range decides: in "a-z^x", x is accepted by a-z and then refused after
    // "^", while b stays accepted.
    if (unit >= first && unit <= last) accepted = accepting;
  }
  return accepted;
}

char16_t otherCase(char16_t unit) {
  constexpr char16_t kCaseBit = u'a' - u'A';
  const bool isLetter = (unit | kCaseBit) >= u'a' && (unit | kCaseBit) <= u'z';
  return isLetter ? unit ^ kCaseBit : unit;
}

}  // namespace

std::u16string filterCharacters(std::u16string_view typed, std::u16string_view pattern) {
  std::u16string accepted;
  for (const char16_t unit : typed) {
    if (patternAccepts(pattern, unit)) {
      accepted += unit;
    } else if (patternAccepts(pattern, otherCase(unit))) {
      accepted += otherCase(unit);
    }
  }
  return accepted;
}

}  // namespace rt

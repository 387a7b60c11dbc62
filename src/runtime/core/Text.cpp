/*
 * Converts between UTF-8 and UTF-16 and offers string operations whose indices count UTF-16 units.
 * `takeCodePoint` and `appendCodePoint` do the decoding and encoding for the rest. Functions that
 * cut by index convert to UTF-16, cut, and convert back; those that only match or join work on the
 * bytes directly.
 */
#include "runtime/core/Text.h"

#include <algorithm>

namespace rt::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

/// Takes one character off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // These bytes cannot start a character: stray continuation bytes, leads of overlong two-byte
  // forms, and leads beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the payload bits of the lead: five, four or three for one, two or three
  // following bytes. E2 82 AC starts with 2, then becomes 0x82 and finally 0x20AC.
  char32_t codePoint = lead & (0x3Fu >> following);
  for (int i = 0; i < following; ++i) {
    // The offending byte stays in the text and is read as the next character, so C3 41 gives
    // U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // A value below the least for its length is an overlong form and is refused.
  const char32_t least = following == 3 ? 0x10000 : following == 2 ? 0x800 : 0x80;
  return codePoint < least || codePoint > 0x10FFFF || isSurrogate(codePoint) ? kReplacement : codePoint;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
  if (codePoint > 0x10FFFF || isSurrogate(codePoint)) codePoint = kReplacement;
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
    return;
  }
  int following = codePoint >= 0x10000 ? 3 : codePoint >= 0x800 ? 2 : 1;
  // The shift leaves C0, E0 or F0 in the low byte, and the cast drops the rest. U+20AC has two
  // following bytes, so its lead is E0 | 2 = E2.
  text += static_cast<char>(0xFF80u >> following | codePoint >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

// With size 5, index -2 gives 3, -9 gives 0 and 9 gives 5. The result never exceeds the size, so
// `substr` on the units cannot throw.
std::size_t clampIndex(int index, std::size_t size) {
  const auto length = static_cast<long long>(size);
  return static_cast<std::size_t>(std::clamp(index < 0 ? length + index : index, 0LL, length));
}

std::string shiftLetters(std::string_view text, char first, char becomes) {
  std::string result(text);
  for (char& c : result) {
    // Bytes of multi-byte characters fall outside the range and pass unchanged.
    if (c >= first && c < first + 26) c = static_cast<char>(c - first + becomes);
  }
  return result;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t codePoint = takeCodePoint(text);
    if (codePoint < 0x10000) {
      units += static_cast<char16_t>(codePoint);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives the pair D83D DE00. The low ten bits are the
      // same with or without the subtraction.
      units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return units;
}

std::string fromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t codePoint = units[i];
    if ((codePoint & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
      // The increment consumes the second half of the pair. A half without its partner goes on to
      // `appendCodePoint`, which replaces it.
      codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (units[++i] & 0x3FF));
    }
    appendCodePoint(text, codePoint);
  }
  return text;
}

std::string fromCodePoint(char32_t codePoint) {
  std::string text;
  appendCodePoint(text, codePoint);
  return text;
}

int length(std::string_view text) {
  int units = 0;
  while (!text.empty()) units += takeCodePoint(text) < 0x10000 ? 1 : 2;
  return units;
}

std::string substr(std::string_view text, int start, int count) {
  const std::u16string units = toUtf16(text);
  return fromUtf16(units.substr(clampIndex(start, units.size()), static_cast<std::size_t>(std::max(count, 0))));
}

std::string slice(std::string_view text, int start, int end) {
  const std::u16string units = toUtf16(text);
  const std::size_t first = clampIndex(start, units.size());
  // An end before the start gives an empty text. For "hello", 1 to -1 takes units 1 to 3, "ell".
  return fromUtf16(units.substr(first, std::max(clampIndex(end, units.size()), first) - first));
}

// A negative index is caught here because `substr` would count it from the end. One half of a
// surrogate pair comes back as U+FFFD.
std::string charAt(std::string_view text, int index) { return index < 0 ? "" : substr(text, index, 1); }

int indexOf(std::string_view text, std::string_view part, int from) {
  const std::size_t found = toUtf16(text).find(toUtf16(part), static_cast<std::size_t>(std::max(from, 0)));
  return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

int lastIndexOf(std::string_view text, std::string_view part) {
  const std::size_t found = text.rfind(part);
  // The search runs on bytes, so the position is turned into units by measuring the text before
  // it.
  return found == text.npos ? -1 : length(text.substr(0, found));
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    while (!text.empty()) pieces.push_back(fromCodePoint(takeCodePoint(text)));
    // Characters here are whole code points, so one that counts as two units stays one piece. An
    // empty text gives no pieces at all.
    return pieces;
  }
  for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // The rest is added even when empty: "a," split at "," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Comparing addresses, not contents, finds the first piece even when others equal it.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement) {
  std::string result(text);
  if (const std::size_t found = result.find(part); found != result.npos)
    result.replace(found, part.size(), replacement);
  return result;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
  // Inserted text is not searched again: replacing "aa" by "a" in "aaa" gives "aa". An empty part
  // would split into characters, so it is excluded.
  return part.empty() ? std::string(text) : join(split(text, part), replacement);
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }

std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

}  // namespace rt::text

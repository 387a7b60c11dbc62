#pragma once

#include <string_view>

/// Steps through UTF-16 text without cutting a surrogate pair.
namespace rt::codepoints {

inline constexpr char32_t kReplacement = 0xFFFD;

/// True when `index` lies between the two halves of a pair.
inline bool splitsPair(std::u16string_view units, int index) {
  return index > 0 && index < std::ssize(units) && (units[index - 1] & 0xFC00) == 0xD800 &&
         (units[index] & 0xFC00) == 0xDC00;
}

inline int next(std::u16string_view units, int index) {
  if (index >= std::ssize(units)) return static_cast<int>(units.size());
  return index + (splitsPair(units, index + 1) ? 2 : 1);
}

inline int previous(std::u16string_view units, int index) {
  if (index <= 0) return 0;
  return index - (splitsPair(units, index - 1) ? 2 : 1);
}

/// The character that starts at `index`; half a pair gives the replacement character.
inline char32_t at(std::u16string_view units, int index) {
  const char32_t unit = units.at(index);
  if (splitsPair(units, index + 1)) return 0x10000 + ((unit & 0x3FF) << 10) + (units[index + 1] & 0x3FF);
  return (unit & 0xF800) == 0xD800 ? kReplacement : unit;
}

}  // namespace rt::codepoints

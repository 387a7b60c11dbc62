/*
 * Reads numbers, colours and alignment names from single words of markup or style sheets. A word
 * that cannot be read gives an empty optional, which leaves that property of a format unset.
 */
#include "runtime/text/Lexing.h"

#include <charconv>

#include "runtime/core/Text.h"

namespace rt::lexing {

std::optional<double> number(std::string_view word) {
  word = text::trimmed(word);
  // std::from_chars accepts a minus sign but no plus sign.
  if (word.starts_with('+')) word.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> color(std::string_view word) {
  word = text::trimmed(word);
  const auto whole = word.size();
  while (word.starts_with('#')) word.remove_prefix(1);
  if (word.starts_with("0x") || word.starts_with("0X")) word.remove_prefix(2);
  // Nothing was removed, so the word has no prefix: "ff0000" alone is no colour.
  if (word.size() == whole) return std::nullopt;

  std::uint64_t value = 0;
  if (std::from_chars(word.data(), word.data() + word.size(), value, 16).ec != std::errc()) return std::nullopt;
  // The low 24 bits count: "#80FF0000" gives FF0000.
  return static_cast<std::uint32_t>(value & 0xFFFFFF);
}

std::optional<TextAlign> alignment(std::string_view word) {
  const std::string name = text::toLower(text::trimmed(word));
  if (name == "left") return TextAlign::Left;
  if (name == "center") return TextAlign::Center;
  if (name == "right") return TextAlign::Right;
  return std::nullopt;
}

}  // namespace rt::lexing

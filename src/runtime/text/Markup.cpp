/*
 * Translates between plain text and markup entities. Escaping and unescaping share one table, so
 * what the first writes the second reads back; unescaping also knows "nbsp" and numbered
 * characters.
 */
#include "runtime/text/Markup.h"

#include <fmt/format.h>

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace rt {
namespace {

struct Entity {
  std::string_view name;
  char32_t character;
};

constexpr Entity kEscapedEntities[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
constexpr char32_t kNoBreakSpace = 0xA0;
// How far past '&' the semicolon is sought, itself included, so a name has at most nine
// characters.
constexpr std::size_t kLongestEntity = 10;

std::optional<char32_t> numberedCharacter(std::string_view digits) {
  const bool hexadecimal = digits.starts_with('x') || digits.starts_with('X');
  if (hexadecimal) digits.remove_prefix(1);
  gunichar code = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, code, hexadecimal ? 16 : 10);
  // With no digits, or a number too large for the type, from_chars leaves code at 0, so both cases
  // are refused here along with trailing characters.
  if (result.ptr != end || code == 0 || !g_unichar_validate(code)) return std::nullopt;
  return code;
}

std::optional<char32_t> entityCharacter(std::string_view name) {
  if (name.starts_with('#')) return numberedCharacter(name.substr(1));
  // Kept apart from the table because escapeMarkup compares single bytes, and the byte 0xA0 also
  // occurs inside multi-byte UTF-8 characters.
  if (name == "nbsp") return kNoBreakSpace;
  const auto entity = std::ranges::find(kEscapedEntities, name, &Entity::name);
  if (entity == std::end(kEscapedEntities)) return std::nullopt;
  return entity->character;
}

}  // namespace

std::string escapeMarkup(std::string_view text) {
  std::string markup;
  for (const char c : text) {
    const auto entity = std::ranges::find(kEscapedEntities, static_cast<char32_t>(c), &Entity::character);
    if (entity == std::end(kEscapedEntities)) {
      markup += c;
    } else {
      markup.append("&").append(entity->name).append(";");
    }
  }
  return markup;
}

std::string inColor(std::uint32_t color, std::string_view markup) {
  return fmt::format("<font color='#{:06X}'>{}</font>", color, markup);
}

std::string unescapeMarkup(std::string_view markup) {
  std::string text;
  for (auto start = markup.find('&'); start != std::string_view::npos; start = markup.find('&')) {
    text += markup.substr(0, start);
    markup.remove_prefix(start + 1);
    const auto end = markup.substr(0, kLongestEntity).find(';');
    const auto character = end == std::string_view::npos ? std::nullopt : entityCharacter(markup.substr(0, end));
    if (!character) {
      // Only the '&' is consumed and the scan goes on right behind it, so "&&lt;" gives "&<".
      text += '&';
      continue;
    }
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(*character, bytes));
    // The decoded character is not scanned again: "&amp;lt;" gives "&lt;" and not "<".
    markup.remove_prefix(end + 1);
  }
  return text += markup;
}

}  // namespace rt

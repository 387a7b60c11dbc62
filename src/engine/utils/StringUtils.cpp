/*
 * Builds finished texts from templates: both format functions share one left-to-right pass and
 * differ only in the bracket pair, while the rest goes to the runtime's text helpers.
 */
#include "engine/utils/StringUtils.h"

#include <charconv>

#include "runtime/core/Text.h"

namespace kesra {
namespace {

std::string fillPlaceholders(std::string_view text, const rt::ValueList& values, char open, char close) {
  std::string filled;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end; ++at) {
    if (*at == open) {
      std::size_t index = 0;
      const auto [behindDigits, error] = std::from_chars(at + 1, end, index);
      // With two values, "[1]" is replaced, while "[2]", "[x]" and an unclosed "[1" are copied
      // character by character.
      if (error == std::errc() && behindDigits != end && *behindDigits == close && index < values.size()) {
        filled += rt::toText(values[index]);
        // Stays on the closing bracket, which the loop's increment skips; inserted text is not
        // scanned again.
        at = behindDigits;
        continue;
      }
    }
    filled += *at;
  }
  return filled;
}

}  // namespace

std::string StringUtils::format(std::string_view text, const rt::ValueList& values) {
  return fillPlaceholders(text, values, '[', ']');
}

std::string StringUtils::formatOther(std::string_view text, const rt::ValueList& values) {
  return fillPlaceholders(text, values, '{', '}');
}

std::string StringUtils::trim(std::string_view text) { return std::string(rt::text::trimmed(text)); }

std::string StringUtils::getUnicodeChar(char16_t code) { return rt::text::fromUtf16({&code, 1}); }

}  // namespace kesra

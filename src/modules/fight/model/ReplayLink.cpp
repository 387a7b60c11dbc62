/*
 * Decodes a replay parameter from hex digit pairs into text and splits that at "_" into three
 * numbers.
 */
#include "modules/fight/model/ReplayLink.h"

#include <charconv>

#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace kesra::fight {
namespace {

/// Only lower-case digits count.
int linkDigit(char digit) {
  const std::size_t value = std::string_view("0123456789abcdef").find(digit);
  return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

}  // namespace

// "31325f335f34" becomes "12_3_4", so fight 12, scene type 3 and scene 4. An odd last digit is
// dropped.
ReplayLink ReplayLink::decode(std::string_view parameter) {
  std::string text;
  for (std::size_t i = 0; i + 1 < parameter.size(); i += 2) {
    text += static_cast<char>(linkDigit(parameter[i]) * 16 + linkDigit(parameter[i + 1]));
  }
  auto parts = rt::text::split(text, "_");
  // Makes parts[1] and parts[2] exist in a short text.
  parts.resize(3);
  return {parseFightID(parts[0]), rt::toInt(parts[1]), rt::toInt(parts[2])};
}

std::int64_t parseFightID(std::string_view decimal) {
  std::int64_t id = 0;
  const char* end = decimal.data() + decimal.size();
  // "12a" gives 0, as does a number too large for 64 bits.
  return std::from_chars(decimal.data(), end, id).ptr == end ? id : 0;
}

}  // namespace kesra::fight

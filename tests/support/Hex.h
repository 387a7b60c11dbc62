#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"

namespace kesra::test {

/// Literal bytes: `hex("10 00 ff")`. Blanks between bytes are optional.
inline rt::Bytes hex(std::string_view digits) {
  rt::Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] == ' ') continue;
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(i++, 2)), nullptr, 16)));
  }
  return bytes;
}

}  // namespace kesra::test

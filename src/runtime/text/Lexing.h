#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/text/TextFormat.h"

/// The words and numbers that markup and style sheets have in common.
namespace rt::lexing {

inline constexpr std::string_view kBlanks = " \t\r\n";

/// The number that the word starts with, so that "14px" is 14.
std::optional<double> number(std::string_view word);
/// "#" or "0x" and a hexadecimal number of any length: "#ff00" is green, "#0" is black.
std::optional<std::uint32_t> color(std::string_view word);
std::optional<TextAlign> alignment(std::string_view word);

}  // namespace rt::lexing

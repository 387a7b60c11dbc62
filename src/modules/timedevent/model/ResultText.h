#pragma once

#include <array>
#include <string_view>

namespace kesra::timedevent {

/// The text of a result code, counted from 1; empty outside the list.
template <std::size_t N>
std::string_view resultText(const std::array<std::string_view, N>& texts, int code) {
  return code >= 1 && static_cast<std::size_t>(code) <= N ? texts[static_cast<std::size_t>(code - 1)] : "";
}

/// Shows the text as a floating text, unless it is empty.
void showResult(std::string_view text);

}  // namespace kesra::timedevent

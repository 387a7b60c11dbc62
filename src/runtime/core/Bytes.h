/*
 * Converts between text and bytes without changing them: `toBytes` copies, while `asBytes` and
 * `asText` only view the source, which must outlive the result.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

using Bytes = std::vector<std::uint8_t>;
/// Bytes that someone else owns.
using ByteView = std::span<const std::uint8_t>;

inline Bytes toBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline ByteView asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace rt

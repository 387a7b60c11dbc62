#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kesra {

class DataStream;

/// The text fields of the wire: runs of little-endian UTF-16 units. Widths count units, not bytes.
struct Utilities {
  static constexpr std::uint32_t kNoWidth = 4294967295;

  /// Cuts the text to the width or pads it with zero units. No terminator is added beyond the padding.
  static void StringToUnicode(DataStream& stream, std::string_view text, std::uint32_t width = kNoWidth);

  /// Consumes the whole field (without a width: all that remains) and returns the text before its first zero unit.
  /// A field of width 0 has no text, which reads as the empty one.
  static std::string UnicodeToString(DataStream& stream, std::uint32_t width = kNoWidth);
};

}  // namespace kesra

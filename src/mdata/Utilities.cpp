/*
 * Writes and reads text fields as UTF-16 units, with or without a fixed width.
 */
#include "mdata/Utilities.h"

#include "mdata/DataStream.h"
#include "runtime/core/Text.h"

namespace kesra {

void Utilities::StringToUnicode(DataStream& stream, std::string_view text, std::uint32_t width) {
  std::u16string units = rt::text::toUtf16(text);
  // With width 4, "abcdef" becomes "abcd" and "ab" gets two zero units; both take 8 bytes.
  if (width != kNoWidth) units.resize(width);
  for (const char16_t unit : units) stream.writeShort(unit);
}

std::string Utilities::UnicodeToString(DataStream& stream, std::uint32_t width) {
  if (width == kNoWidth) width = stream.bytesAvailable() / 2;
  const rt::ByteView field = stream.readBytes(std::size_t{2} * width);
  std::u16string units;
  // Ends only where both bytes of a unit are zero, since 41 00 is the letter A.
  for (std::size_t i = 0; i < field.size() && (field[i] != 0 || field[i + 1] != 0); i += 2) {
    units += static_cast<char16_t>(field[i] | field[i + 1] << 8);
  }
  return rt::text::fromUtf16(units);
}

}  // namespace kesra

/*
 * Moves text between strings and the stream for the wire forms, and cuts doubles to integers. Each
 * Reader function and its Writer twin must cover the same byteCount, or later fields shift.
 */
#include "mdata/Wire.h"

#include <cmath>

#include "mdata/Utilities.h"
#include "runtime/codec/Charset.h"
#include "runtime/core/Text.h"

namespace kesra::wire::detail {

// The range test guards the cast, which is undefined outside int64. -1.5 becomes -1, so all 64
// bits are set.
std::uint64_t wholeBits(double number) { return std::abs(number) < 0x1p63 ? static_cast<std::int64_t>(number) : 0; }

void utf16(Reader& io, std::string& text, std::uint32_t byteCount) {
  io.stream.require(byteCount);
  text = Utilities::UnicodeToString(io.stream, byteCount / 2);
  // With byteCount 7, three units are read and the odd byte is passed over.
  io.stream.Advance(byteCount % 2);
}

void utf16(Writer& io, std::string_view text, std::uint32_t byteCount) {
  Utilities::StringToUnicode(io.stream, text, byteCount / 2);
  io.stream.writeZeros(byteCount % 2);
}

std::uint32_t utf16Size(std::string_view text) { return 2 * static_cast<std::uint32_t>(rt::text::length(text)); }

void latin1(Reader& io, std::string& text, std::uint32_t byteCount) {
  text = io.stream.readMultiByte(byteCount, "iso-8859-1");
}

void latin1(Writer& io, std::string_view text, std::uint32_t byteCount) {
  rt::Bytes field = rt::charset::encode(text, "iso-8859-1");
  field.resize(byteCount);
  io.stream.writeBytes(field);
}

}  // namespace kesra::wire::detail

/*
 * Builds byte strings by appending fields, and reads such fields back in order. Whole numbers go
 * through put() and take(), lowest byte first, and floating-point ones are written as their bit
 * patterns. Fields of fixed size go through latin(), which fills or cuts them to length. A reader
 * moves its position forward and throws when a field would pass the end.
 */
#include "sandbox/server/Body.h"

#include <fmt/format.h>

#include <bit>
#include <codecvt>
#include <locale>
#include <ostream>
#include <utility>

namespace sandbox {
namespace {

using Utf16 = std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>;

}  // namespace

Body& Body::put(std::int64_t value, int width) {
  // The value 258 in two bytes gives 2, then 1.
  for (int i = 0; i < width; ++i) bytes_ += char(value >> (8 * i));
  return *this;
}

Body& Body::f32(float value) { return u32(std::bit_cast<std::int32_t>(value)); }

Body& Body::f64(double value) { return u64(std::bit_cast<std::int64_t>(value)); }

Body& Body::zeros(size_t byteCount) { return latin(byteCount, ""); }

Body& Body::text(size_t units, std::string_view utf8) { return latin(2 * units, Body().text(utf8).bytes()); }

Body& Body::text(std::string_view utf8) {
  for (char16_t unit : Utf16().from_bytes(std::string(utf8))) u16(unit);
  return *this;
}

Body& Body::latin(size_t byteCount, std::string_view text) {
  const size_t end = size() + byteCount;
  // Resizing both fills and cuts: `ab` in four bytes gains two zeros, in one byte it loses the
  // `b`.
  bytes_.append(text).resize(end, '\0');
  return *this;
}

Body& Body::append(const Body& more) { return latin(more.size(), more.bytes()); }

Body& Body::sized(const Body& more) { return u32(more.size()).append(more); }

std::vector<std::int64_t> Body::words() const {
  std::vector<std::int64_t> words;
  for (Reader reader(*this); reader.remaining() >= 4;) words.push_back(reader.u32());
  return words;
}

std::ostream& operator<<(std::ostream& out, const Body& body) {
  return out << fmt::format("{} bytes, as words {}", body.size(), fmt::join(body.words(), ", "));
}

std::string Reader::text(size_t units) {
  std::u16string text;
  for (size_t i = 0; i < units; ++i) text += char16_t(u16());
  // All units have been consumed, but c_str() ends the text at the first zero unit, which drops
  // the padding.
  return Utf16().to_bytes(text.c_str());
}

std::string_view Reader::takeBytes(size_t count) {
  // Checked before the position moves, so a failed read consumes nothing.
  if (count > remaining()) throw std::out_of_range(fmt::format("the body ends after {} bytes", body_.size()));
  position_ += count;
  return std::string_view(body_.bytes()).substr(position_ - count, count);
}

std::uint64_t Reader::take(size_t width) {
  std::uint64_t value = 0;
  int shift = 0;
  for (unsigned char byte : takeBytes(width)) value |= std::uint64_t(byte) << std::exchange(shift, shift + 8);
  return value;
}

}  // namespace sandbox

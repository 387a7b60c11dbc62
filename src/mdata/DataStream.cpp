/*
 * Reads and writes little-endian fields at one shared position. Reads go through the
 * view-returning readBytes, which checks the remaining length before it moves the position; writes
 * go through claim, which overwrites what is there and grows the buffer past its end. Reading back
 * what was just written needs the position set back first.
 */
#include "mdata/DataStream.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "runtime/codec/Charset.h"
#include "runtime/core/Value.h"

namespace kesra {

void DataStream::Clear() {
  bytes_.clear();
  position_ = 0;
}

void DataStream::require(std::uint64_t count) const {
  if (count <= bytesAvailable()) return;
  throw EndOfDataError("end of data: " + std::to_string(count) + " bytes wanted at " + std::to_string(position_) +
                       " of " + std::to_string(length()));
}

rt::ByteView DataStream::readBytes(std::size_t count) {
  if (count == 0) return {};
  require(count);
  const rt::ByteView field(bytes_.data() + position_, count);
  position_ += static_cast<std::uint32_t>(count);
  return field;
}

void DataStream::readBytes(DataStream& target, std::uint32_t offset, std::uint32_t count) {
  // Copied out first: the target may be this stream, and writing could move the bytes that the
  // view points to.
  const DataStream field(readBytes(count == 0 ? bytesAvailable() : count));
  const std::uint32_t position = target.position_;
  target.position_ = offset;
  target.writeBytes(field.bytes_);
  target.position_ = position;
}

std::uint64_t DataStream::readUnsigned(int width) {
  const rt::ByteView field = readBytes(width);
  std::uint64_t value = 0;
  // Starts at the last byte, the highest: the bytes 34 12 hex give 1234 hex.
  for (int i = width - 1; i >= 0; --i) value = value << 8 | field[i];
  return value;
}

double DataStream::readDouble() { return std::bit_cast<double>(readUnsigned(8)); }

std::string DataStream::readMultiByte(std::size_t byteCount, std::string_view charset) {
  const std::string text = rt::charset::decode(readBytes(byteCount), charset);
  // The whole field is consumed even when the text ends early; without a zero character, find
  // gives npos and all of it is kept.
  return text.substr(0, text.find('\0'));
}

std::span<std::uint8_t> DataStream::claim(std::size_t count) {
  const std::size_t start = position_;
  if (start + count > UINT32_MAX) throw rt::Error("a DataStream cannot grow that large");
  // Grows by what is missing, not by count: 2 bytes at position 3 of a 4-byte buffer make it 5
  // long.
  if (start + count > bytes_.size()) bytes_.resize(start + count);
  position_ += static_cast<std::uint32_t>(count);
  return {bytes_.data() + start, count};
}

void DataStream::writeUnsigned(std::uint64_t value, int width) {
  for (std::uint8_t& byte : claim(width)) {
    byte = static_cast<std::uint8_t>(value);
    value >>= 8;
  }
}

void DataStream::writeDouble(double value) { writeUnsigned(std::bit_cast<std::uint64_t>(value), 8); }

void DataStream::putLong(double number) {
  constexpr double kHalf = 4294967296.0;
  writeInt(rt::toInt(number));
  writeInt(number < kHalf ? 0 : rt::toInt(number / kHalf));
}

void DataStream::writeBytes(rt::ByteView bytes) { std::copy(bytes.begin(), bytes.end(), claim(bytes.size()).begin()); }

void DataStream::writeBytes(const DataStream& source, std::uint32_t offset, std::uint32_t count) {
  // Added in 64 bits, so that a large offset and count cannot wrap around and pass.
  if (std::uint64_t{offset} + count > source.length()) throw EndOfDataError("end of data in the buffer to be copied");
  const auto first = source.bytes_.begin() + offset;
  // Through a copy, since the source may be this buffer.
  writeBytes(rt::Bytes(first, count == 0 ? source.bytes_.end() : first + count));
}

void DataStream::Put(const DataStream& source, std::uint32_t count) {
  // Guarded because writeBytes takes a count of 0 as everything from the offset on.
  if (count > 0) writeBytes(source, 0, count);
}

void DataStream::writeZeros(std::size_t count) {
  const auto field = claim(count);
  std::fill(field.begin(), field.end(), 0);
}

void DataStream::writeMultiByte(std::string_view text, std::string_view charset) {
  writeBytes(rt::charset::encode(text, charset));
}

}  // namespace kesra

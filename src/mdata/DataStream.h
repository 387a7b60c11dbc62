#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"
#include "runtime/core/Error.h"

namespace kesra {

/// Raised by a read past the end. The position stays where it was.
class EndOfDataError : public rt::Error {
 public:
  using rt::Error::Error;
};

/// A growable little-endian byte buffer with a read/write position: the body of every message.
/// Records describe their layout once through mdata/Wire.h rather than calling these one by one.
class DataStream {
 public:
  DataStream() = default;
  explicit DataStream(rt::Bytes bytes) : bytes_(std::move(bytes)) {}
  explicit DataStream(rt::ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}

  /// The whole content, whatever the position.
  const rt::Bytes& bytes() const { return bytes_; }
  std::uint32_t length() const { return static_cast<std::uint32_t>(bytes_.size()); }
  std::uint32_t GetSize() const { return length(); }
  std::uint32_t bytesAvailable() const { return position_ < length() ? length() - position_ : 0; }
  /// Empties the buffer, which also brings the position to 0.
  void Clear();

  std::uint32_t position() const { return position_; }
  void setPosition(std::uint32_t position) { position_ = position; }
  void Advance(std::uint32_t distance) { position_ += distance; }
  void Postpone(std::uint32_t distance) { position_ -= distance; }
  void PositionSave() { savedPosition_ = position_; }
  void PositionRestore() { position_ = savedPosition_; }

  int readByte() { return static_cast<std::int8_t>(readUnsigned(1)); }
  int readUnsignedByte() { return static_cast<int>(readUnsigned(1)); }
  int readShort() { return static_cast<std::int16_t>(readUnsigned(2)); }
  int readUnsignedShort() { return static_cast<int>(readUnsigned(2)); }
  std::int32_t readInt() { return static_cast<std::int32_t>(readUnsigned(4)); }
  std::uint32_t readUnsignedInt() { return static_cast<std::uint32_t>(readUnsigned(4)); }
  double readDouble();
  /// A signed 64-bit integer; exact up to 2^53.
  double getLong() { return static_cast<double>(static_cast<std::int64_t>(readUnsigned(8))); }
  /// An integer of 1 to 8 bytes.
  std::uint64_t readUnsigned(int width);
  /// The view is good until the next write.
  rt::ByteView readBytes(std::size_t count);
  /// Copies `count` bytes (0: all that remain) into `target` at `offset`; the target's position stays.
  void readBytes(DataStream& target, std::uint32_t offset = 0, std::uint32_t count = 0);
  /// Consumes `byteCount` bytes and returns the characters before the first zero character.
  std::string readMultiByte(std::size_t byteCount, std::string_view charset);

  // Each keeps the low bits of its value.
  void writeByte(std::int64_t value) { writeUnsigned(value, 1); }
  void writeShort(std::int64_t value) { writeUnsigned(value, 2); }
  void writeInt(std::int64_t value) { writeUnsigned(value, 4); }
  void writeUnsignedInt(std::int64_t value) { writeUnsigned(value, 4); }
  void writeDouble(double value);
  /// For numbers from 0 to 2^53. A negative one is written as its low 32 bits under a zero high half.
  void putLong(double number);
  void writeUnsigned(std::uint64_t value, int width);
  /// `bytes` must not lie in this buffer.
  void writeBytes(rt::ByteView bytes);
  /// Writes `count` bytes (0: all that follow) of `source` from `offset`.
  void writeBytes(const DataStream& source, std::uint32_t offset = 0, std::uint32_t count = 0);
  /// Writes the first `count` bytes of `source`; nothing for 0.
  void Put(const DataStream& source, std::uint32_t count);
  void writeZeros(std::size_t count);
  void writeMultiByte(std::string_view text, std::string_view charset);

  /// Throws EndOfDataError unless `count` bytes remain.
  void require(std::uint64_t count) const;

 private:
  /// Makes room for `count` bytes at the position and moves past them.
  std::span<std::uint8_t> claim(std::size_t count);

  rt::Bytes bytes_;
  std::uint32_t position_ = 0;
  std::uint32_t savedPosition_ = 0;
};

}  // namespace kesra

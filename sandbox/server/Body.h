#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// The body of a message being written: little-endian, field after field. It knows nothing of the client's records,
/// so that a field which the client misreads does not cancel out.
///
///     Body().u32(serial, id, result).u16(count).text(32, name)
class Body {
 public:
  Body() = default;
  explicit Body(std::string bytes) : bytes_(std::move(bytes)) {}

  Body& u8(auto... values) { return (put(std::int64_t(values), 1), ...); }
  Body& u16(auto... values) { return (put(std::int64_t(values), 2), ...); }
  Body& u32(auto... values) { return (put(std::int64_t(values), 4), ...); }
  Body& u64(auto... values) { return (put(std::int64_t(values), 8), ...); }
  Body& f32(float value);
  Body& f64(double value);
  Body& zeros(size_t byteCount);
  /// Exactly `units` UTF-16 code units: cut, or padded with zeros.
  Body& text(size_t units, std::string_view utf8);
  /// The text's own code units, and nothing else.
  Body& text(std::string_view utf8);
  /// Exactly `byteCount` one-byte characters.
  Body& latin(size_t byteCount, std::string_view text);
  Body& append(const Body& more);
  /// A 32-bit count of bytes, then those bytes: `sized(Body().text(name))`.
  Body& sized(const Body& more);

  const std::string& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }
  /// The whole 32-bit words, signed.
  std::vector<std::int64_t> words() const;
  bool operator==(const Body&) const = default;

 private:
  Body& put(std::int64_t value, int width);

  std::string bytes_;
};

std::ostream& operator<<(std::ostream& out, const Body& body);

/// Reads a body field after field. Reading past the end throws.
class Reader {
 public:
  explicit Reader(Body body) : body_(std::move(body)) {}

  int u8() { return int(take(1)); }
  int u16() { return int(take(2)); }
  /// Words of 2^31 and more come out negative, as in the client.
  int u32() { return int(take(4)); }
  std::int64_t u64() { return std::int64_t(take(8)); }
  /// The text before the first zero among `units` UTF-16 code units, as UTF-8.
  std::string text(size_t units);
  void skip(size_t byteCount) { takeBytes(byteCount); }
  /// Passes over the serial and the character id with which most requests begin.
  void skipHead() { skip(8); }
  size_t remaining() const { return body_.size() - position_; }

 private:
  std::string_view takeBytes(size_t count);
  std::uint64_t take(size_t width);

  Body body_;
  size_t position_ = 0;
};

}  // namespace sandbox

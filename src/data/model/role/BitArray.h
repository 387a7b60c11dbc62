#pragma once

#include <cstdint>

#include "runtime/core/Value.h"

namespace kesra {

class DataStream;

/// The character's feature flags: flag n is bit n & 7 of byte n >> 3. The set never grows.
class BitArray : public rt::Object {
 public:
  BitArray() = default;
  explicit BitArray(rt::Bytes bytes) : bytes_(std::move(bytes)) {}
  /// Copies the whole buffer, whatever its position.
  explicit BitArray(const DataStream& buffer);

  /// False beyond the bytes.
  bool getBitAt(std::uint32_t flag = 0) const;
  /// Flag 0 and flags beyond the bytes do not change. Changed or not, the flag of a menu feature is announced on the
  /// EventHelper. Telling the server is up to the caller.
  void setBitAt(std::uint32_t flag, bool state);
  std::uint32_t bitLength() const { return static_cast<std::uint32_t>(bytes_.size() * 8); }

 private:
  rt::Bytes bytes_;
};

}  // namespace kesra

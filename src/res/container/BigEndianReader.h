#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/core/Object.h"

namespace rt {
class Bitmap;
}

namespace kesra {

/// Reads the fields of the resource file formats. Whatever runs past the end throws rt::CodecError.
class BigEndianReader {
 public:
  explicit BigEndianReader(rt::ByteView bytes) : rest_(bytes) {}

  rt::ByteView take(std::size_t count);
  rt::ByteView rest() const { return rest_; }
  std::uint32_t u32() { return number(4); }
  int i32() { return static_cast<int>(u32()); }
  /// UTF-8 behind a 16-bit length.
  std::string text();
  /// Width, height, an alpha flag of one byte, then ARGB words row by row.
  rt::Ref<rt::Bitmap> pixels();

 private:
  std::uint32_t number(std::size_t size);

  rt::ByteView rest_;
};

}  // namespace kesra

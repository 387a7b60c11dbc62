/*
 * Reads resource fields by cutting them off the front of one byte view. Numbers, texts and
 * pictures all go through take, so its length check covers them. Fields must be read in file
 * order, and the bytes must outlive the reader, which only views them.
 */
#include "res/container/BigEndianReader.h"

#include <vector>

#include "runtime/codec/CodecError.h"
#include "runtime/codec/ImageCodec.h"
#include "runtime/display/Bitmap.h"

namespace kesra {

rt::ByteView BigEndianReader::take(std::size_t count) {
  if (count > rest_.size()) throw rt::CodecError("a field runs past the end of the file");
  const rt::ByteView taken = rest_.first(count);
  rest_ = rest_.subspan(count);
  return taken;
}

std::uint32_t BigEndianReader::number(std::size_t size) {
  std::uint32_t value = 0;
  for (const std::uint8_t byte : take(size)) value = value << 8 | byte;
  return value;
}

std::string BigEndianReader::text() {
  const rt::ByteView bytes = take(number(2));
  return {bytes.begin(), bytes.end()};
}

rt::Ref<rt::Bitmap> BigEndianReader::pixels() {
  // Held in 64 bits, a side above 2^31 stays positive and is refused by the limit below.
  const std::int64_t width = u32();
  const std::int64_t height = u32();
  const bool hasAlpha = number(1) != 0;
  if (width > rt::kMaxImageSide || height > rt::kMaxImageSide || width * height > rt::kMaxImagePixels) {
    throw rt::CodecError("the picture is too large");
  }
  const auto count = static_cast<std::size_t>(width * height);
  const std::uint8_t* word = take(count * 4).data();
  // Without an alpha channel the stored top byte is overridden: 0x00102030 becomes 0xFF102030.
  const std::uint32_t opaque = hasAlpha ? 0 : 0xFF000000;
  std::vector<std::uint32_t> argb(count);
  for (std::uint32_t& pixel : argb) {
    pixel = opaque | std::uint32_t{word[0]} << 24 | word[1] << 16 | word[2] << 8 | word[3];
    word += 4;
  }
  return rt::Bitmap::fromArgb(static_cast<int>(width), static_cast<int>(height), std::move(argb), hasAlpha);
}

}  // namespace kesra

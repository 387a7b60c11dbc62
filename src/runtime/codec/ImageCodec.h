#pragma once

#include <cstdint>
#include <vector>

#include "runtime/codec/CodecError.h"
#include "runtime/core/Bytes.h"

namespace rt {

/// A picture as the image codecs take and give it: premultiplied 0xAARRGGBB words, row by row from the top, no padding.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  bool hasAlpha = true;  ///< False when the file had no transparency at all.
};

inline constexpr int kMaxImageSide = 16384;
inline constexpr std::int64_t kMaxImagePixels = 8192 * 4096;

/// True when the bytes begin like a PNG or a JPEG file.
bool isImage(ByteView file);

/// Decodes a PNG or a JPEG file, whichever it is. Throws CodecError.
Pixels decodeImage(ByteView file);

/// Throws CodecError unless the file is a whole PNG or JPEG. A PNG is checked against the check values of its chunks,
/// which is much quicker than decoding it and finds any flipped bit; a JPEG has none, so it is decoded.
void checkImage(ByteView file);

/// Encodes premultiplied pixels as a PNG file. Pixels without alpha are written opaque, each as it shows over black,
/// which is how a frame that the stage composed is seen on the screen.
Bytes encodePng(const Pixels& pixels);

/// `quality` runs from 1 to 100. Transparent areas come out as over black.
Bytes encodeJpeg(const Pixels& pixels, int quality = 85);

}  // namespace rt

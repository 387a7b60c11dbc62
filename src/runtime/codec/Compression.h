#pragma once

#include "runtime/codec/CodecError.h"
#include "runtime/core/Bytes.h"

/// The zlib stream format, with header and checksum.
namespace rt::zlib {

/// `level` runs from 1 (fastest) to 9 (smallest).
Bytes deflate(ByteView plain, int level = 6);

/// Bytes behind the end of the stream are ignored. Throws CodecError.
Bytes inflate(ByteView packed, std::size_t maxSize = kMaxUnpackedSize);

}  // namespace rt::zlib

/// The ".lzma" format: five bytes of properties, the 64-bit unpacked size (all ones: unknown), then the stream.
namespace rt::lzma {

Bytes compress(ByteView plain);

/// Throws CodecError.
Bytes decompress(ByteView packed, std::size_t maxSize = kMaxUnpackedSize);

}  // namespace rt::lzma

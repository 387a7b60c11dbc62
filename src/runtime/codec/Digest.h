#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"

namespace rt {

/// The digests as lower-case hexadecimal text. A text is digested as its UTF-8 bytes.
std::string md5(ByteView bytes);
std::string md5(std::string_view text);
std::string sha1(ByteView bytes);
std::string sha1(std::string_view text);

/// The usual CRC-32 of IEEE 802.3: the register starts as all ones and is inverted at the end.
std::uint32_t crc32(ByteView bytes);

/// The same polynomial with the register starting at 0 and no final inversion.
std::uint32_t bareCrc32(ByteView bytes);

/// Two lower-case digits a byte.
std::string toHex(ByteView bytes);

}  // namespace rt

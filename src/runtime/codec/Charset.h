#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"

/// Conversion between our UTF-8 texts and named character sets ("utf-8", "iso-8859-1", "gb2312" ...).
/// Names ignore case; "UTF-16" is little-endian without a byte-order mark. An unknown name throws CodecError.
namespace rt::charset {

/// A character that the set lacks becomes "?".
Bytes encode(std::string_view text, std::string_view charset);

/// Bytes that are no character of the set become U+FFFD.
std::string decode(ByteView bytes, std::string_view charset);

/// The text of a file or a web answer: UTF-8 unless a byte-order mark says UTF-16. The mark is dropped.
std::string decodeDocument(ByteView bytes);

}  // namespace rt::charset

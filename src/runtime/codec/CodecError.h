#pragma once

#include <cstddef>

#include "runtime/core/Error.h"

namespace rt {

/// Raised for input that is damaged, cut short or beyond a decoder's bounds.
class CodecError : public Error {
 public:
  using Error::Error;
};

/// How deep values and elements may nest in anything that is read or written.
inline constexpr int kMaxNesting = 128;

/// How large anything may unpack to, unless the caller says otherwise.
inline constexpr std::size_t kMaxUnpackedSize = std::size_t{256} << 20;

}  // namespace rt

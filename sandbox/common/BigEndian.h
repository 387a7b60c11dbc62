#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The fields of which containers and patch archives are made.
namespace sandbox::bigendian {

inline std::string u16(size_t value) { return {char(value >> 8), char(value)}; }
inline std::string u32(size_t value) { return u16(value >> 16) + u16(value); }
inline std::string text(std::string_view value) { return u16(value.size()).append(value); }

}  // namespace sandbox::bigendian

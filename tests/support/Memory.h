#pragma once

#include <cstddef>

namespace kesra::test {

inline constexpr double kMegabyte = 1024 * 1024;

/// This process's pages that are in memory now.
std::size_t residentBytes();
/// What this process has allocated and not freed. Always 0 under the address sanitizer, which has its own allocator.
std::size_t allocatedBytes();

}  // namespace kesra::test

/*
 * Asks the kernel's page counts and glibc's allocator how much memory the process uses.
 */
#include "support/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace kesra::test {

std::size_t residentBytes() {
  std::size_t mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

std::size_t allocatedBytes() {
  const auto heap = mallinfo2();
  // Large blocks that malloc maps separately are missing from uordblks, so hblkhd is added.
  return heap.uordblks + heap.hblkhd;
}

}  // namespace kesra::test

/*
 * Defines `write`, `pwrite64`, `rename` and `unlink` in the program itself, so that calls to them
 * land here before the kernel. Each compares its path with the one armed fault, then carries on
 * through another system call, since calling its own name would recurse. `killAt` and `refuse`
 * each replace the fault that was set before.
 */
#include "storage/FaultyDisk.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace kesra::test::FaultyDisk {
namespace {

struct Fault {
  std::string pattern;
  int changesLeft = 0;
  int error = 0;
};

// Never freed: the replaced functions are called until the very end.
Fault* fault = nullptr;

bool concerns(const char* path) { return fault && fnmatch(fault->pattern.c_str(), path, 0) == 0; }

bool concerns(int descriptor) {
  std::error_code ignored;
  return fault &&
         concerns(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored).c_str());
}

// With 2 left, the first change gives 1 and passes; the second gives 0.
bool isLastChange() { return --fault->changesLeft == 0; }

ssize_t writeThrough(long call, int descriptor, const void* bytes, size_t count, off_t offset) {
  if (!concerns(descriptor)) return syscall(call, descriptor, bytes, count, offset);
  if (fault->error != 0) {
    errno = fault->error;
    return -1;
  }
  if (isLastChange()) {
    syscall(call, descriptor, bytes, count / 2, offset);
    raise(SIGKILL);
  }
  return syscall(call, descriptor, bytes, count, offset);
}

// Under `refuse` the count starts at 0 and falls below it, so renames and removals still go
// through.
void beforeChangeOf(const char* path) {
  if (concerns(path) && isLastChange()) raise(SIGKILL);
}

}  // namespace

void killAt(int change, std::string pattern) {
  fault = new Fault{.pattern = std::move(pattern), .changesLeft = change};
}

void refuse(int error, std::string pattern) { fault = new Fault{.pattern = std::move(pattern), .error = error}; }

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
  return writeThrough(SYS_write, descriptor, bytes, count, 0);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
  return writeThrough(SYS_pwrite64, descriptor, bytes, count, offset);
}

int rename(const char* from, const char* to) noexcept {
  beforeChangeOf(to);
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int unlink(const char* path) noexcept {
  beforeChangeOf(path);
  return unlinkat(AT_FDCWD, path, 0);
}

}  // extern "C"

}  // namespace kesra::test::FaultyDisk

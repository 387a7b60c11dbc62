/*
 * Reads whole files and replaces them through a draft beside the target. A writer fills its draft,
 * syncs it if asked and renames it over the target; a failure on the way removes the draft. The
 * thread id in the draft's name keeps concurrent writers apart and lets discardDrafts() tell
 * whether the writer still exists.
 */
#include "runtime/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>

namespace rt {
namespace {

/// A file is written as "<name>.<the writer's thread id>.draft", and renamed when it is whole.
constexpr const char* kDraftExtension = ".draft";

// Owns one file descriptor and closes it on every way out, exceptions included. A negative number
// means that opening failed, and is not closed.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }
  int number() const { return number_; }

 private:
  int number_;
};

IoError fileError(const char* action, const std::string& path, int code) {
  return IoError(std::string("cannot ") + action + " " + path + ": " + std::generic_category().message(code));
}

// One write may take only part of the content: if 4 of 10 bytes are taken, the next call starts at
// the fifth with 6 left. An interrupted call is repeated. On false, errno holds the reason.
bool writeAll(int descriptor, ByteView content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content = content.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// For "save.dat.812.draft" the stem is "save.dat.812" and its extension ".812", so the writer is
// 812. Signal 0 sends nothing and only tests for existence; ESRCH means there is no such writer,
// while a refusal for lack of rights means there is one. Zero and negative numbers would address
// process groups, so they are ruled out first.
bool isAbandonedDraft(const std::filesystem::path& file) {
  if (file.extension() != kDraftExtension) return false;
  const std::string tag = file.stem().extension();
  pid_t writer = 0;
  if (!tag.empty()) std::from_chars(tag.data() + 1, tag.data() + tag.size(), writer);
  return writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH;
}

}  // namespace

Bytes readFile(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (file.number() < 0 || ::fstat(file.number(), &status) != 0) throw fileError("read", path, errno);
  // Opening a directory for reading succeeds, so it needs a check of its own.
  if (S_ISDIR(status.st_mode)) throw fileError("read", path, EISDIR);

  Bytes content(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t count = ::read(file.number(), content.data() + filled, content.size() - filled);
    if (count < 0 && errno != EINTR) throw fileError("read", path, errno);
    // The file has become shorter since its size was taken. Cutting the buffer to what was read
    // also ends the loop.
    if (count == 0) content.resize(filled);
    if (count > 0) filled += static_cast<std::size_t>(count);
  }
  return content;
}

void writeFile(const std::string& path, ByteView content, Durability durability) {
  std::error_code failure;
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, failure);
  if (failure) throw fileError("write", path, failure.value());

  // The draft lies in the target's own folder, because a rename is a single step only within one
  // file system.
  const std::string draft = path + "." + std::to_string(::gettid()) + kDraftExtension;
  const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  // The order matters: the rename comes last, so the target is touched only once the draft is
  // complete and, for OnDisk, synced.
  if (file.number() < 0 || !writeAll(file.number(), content) ||
      (durability == Durability::OnDisk && ::fdatasync(file.number()) != 0) ||
      ::rename(draft.c_str(), path.c_str()) != 0) {
    // Saved first, since unlink may overwrite errno.
    const int code = errno;
    ::unlink(draft.c_str());
    throw fileError("write", path, code);
  }
}

void discardDrafts(const std::string& folder) {
  std::error_code failure;
  for (std::filesystem::recursive_directory_iterator entry(folder, failure), end; entry != end;
       entry.increment(failure)) {
    if (isAbandonedDraft(entry->path())) ::unlink(entry->path().c_str());
  }
}

}  // namespace rt

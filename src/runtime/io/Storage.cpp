/*
 * Maps relative paths to a root folder and carries out file operations there. Operations get their
 * real path from resolve(), or from resolveForWriting() when they change something, which also
 * enforces read-only access. Queries go through typeIn(), which answers instead of throwing.
 * Reading and writing are left to readFile() and writeFile().
 */
#include "runtime/io/Storage.h"

#include <algorithm>
#include <filesystem>

#include "runtime/codec/Charset.h"
#include "runtime/core/App.h"
#include "runtime/host/Host.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// When the status cannot be had, the type is neither regular nor directory, so both questions come
// out as "no".
fs::file_type typeIn(const Storage& storage, std::string_view path) {
  if (!Storage::isConfined(path)) return fs::file_type::not_found;
  std::error_code ignored;
  return fs::status(storage.resolve(path), ignored).type();
}

}  // namespace

Storage Storage::package() { return Storage(host().options().packageFolder, Access::ReadOnly); }

Storage Storage::app() { return Storage(host().options().storageFolder); }

// Judges the text alone, so it also works for paths that do not exist yet. "a/../b" becomes "b"
// and passes, "a/../../b" becomes "../b" and fails, and a name such as "..b" is fine. A zero byte
// is refused because system calls would end the path there and open something other than what was
// checked.
bool Storage::isConfined(std::string_view path) {
  if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
  const std::string normal = fs::path(path).lexically_normal().string();
  return normal != ".." && !normal.starts_with("../");
}

// The empty path is confined and gives the root folder itself.
std::string Storage::resolve(std::string_view path) const {
  if (!isConfined(path)) throw IoError("the path " + std::string(path) + " leaves its storage folder");
  return (root_ / fs::path(path).lexically_normal()).string();
}

std::string Storage::resolveForWriting(std::string_view path) const {
  if (access_ == Access::ReadOnly) throw IoError("cannot change " + std::string(path) + ": the folder is read-only");
  return resolve(path);
}

bool Storage::exists(std::string_view path) const { return isFile(path) || isDirectory(path); }
bool Storage::isFile(std::string_view path) const { return typeIn(*this, path) == fs::file_type::regular; }
bool Storage::isDirectory(std::string_view path) const { return typeIn(*this, path) == fs::file_type::directory; }

std::vector<std::string> Storage::list(std::string_view folder) const {
  std::vector<std::string> names;
  if (!isDirectory(folder)) return names;
  std::error_code failure;
  for (const auto& entry : fs::directory_iterator(resolve(folder), failure)) names.push_back(entry.path().filename());
  // A folder that cannot be opened yields no entries, so only this check tells it from an empty
  // one.
  if (failure) throw IoError("cannot list " + resolve(folder) + ": " + failure.message());
  std::sort(names.begin(), names.end());
  return names;
}

Bytes Storage::read(std::string_view path) const { return readFile(resolve(path)); }

// Only absence gives nothing. A file that exists but cannot be read still throws.
std::optional<Bytes> Storage::tryRead(std::string_view path) const {
  if (!isFile(path)) return std::nullopt;
  return read(path);
}

std::string Storage::readText(std::string_view path) const { return charset::decodeDocument(read(path)); }

void Storage::write(std::string_view path, ByteView content) const {
  // Resolved outside the try block, so a bad path or a read-only storage throws without calling
  // the hook, which is meant for the device's refusals.
  const std::string target = resolveForWriting(path);
  try {
    writeFile(target, content, Durability::OnDisk);
  } catch (const IoError&) {
    // Without a running app there is no listener to tell; the error is passed on either way.
    if (App::find()) instance<StorageHooks>().onWriteRefused();
    throw;
  }
}

void Storage::writeText(std::string_view path, std::string_view text) const { write(path, asBytes(text)); }

void Storage::createDirectory(std::string_view path) const {
  std::error_code failure;
  fs::create_directories(resolveForWriting(path), failure);
  if (failure) throw IoError("cannot create " + resolve(path) + ": " + failure.message());
}

void Storage::remove(std::string_view path) const {
  const std::string target = resolveForWriting(path);
  std::error_code failure;
  // Compares the folders on disk, not their spelling, so "", "." and "a/.." are all caught. A
  // missing target sets the error code, but remove_all() sets it afresh and treats a missing
  // target as success.
  if (fs::equivalent(target, root_, failure)) throw IoError("the storage folder itself cannot be removed");
  fs::remove_all(target, failure);
  if (failure) throw IoError("cannot remove " + target + ": " + failure.message());
}

}  // namespace rt

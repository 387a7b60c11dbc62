#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/io/File.h"

namespace rt {

/// The app's listener for writes that the device refuses, because it is full, read-only or broken.
struct StorageHooks {
  /// Called before the writer gets its IoError.
  Callback<> onWriteRefused;
};

/// A folder that no path can leave. Paths are relative and use "/".
///
/// A path that is absolute or climbs out of the folder names nothing: the questions answer "no" for it and the
/// operations throw IoError, as they do for every other failure.
class Storage {
 public:
  enum class Access { ReadOnly, ReadWrite };

  explicit Storage(std::string root, Access access = Access::ReadWrite) : root_(std::move(root)), access_(access) {}

  /// The files shipped with the running app; read-only.
  static Storage package();
  /// The running app's private files, which last between runs.
  static Storage app();

  static bool isConfined(std::string_view path);
  /// Where a path lies in the file system.
  std::string resolve(std::string_view path) const;

  bool exists(std::string_view path) const;
  bool isFile(std::string_view path) const;
  bool isDirectory(std::string_view path) const;
  /// The names in a folder, sorted; none when it does not exist.
  std::vector<std::string> list(std::string_view folder) const;

  Bytes read(std::string_view path) const;
  /// Nothing when there is no such file.
  std::optional<Bytes> tryRead(std::string_view path) const;
  std::string readText(std::string_view path) const;

  /// Creates the folders on the way and replaces the file in one step: a crash leaves the old content or the new.
  void write(std::string_view path, ByteView content) const;
  void writeText(std::string_view path, std::string_view text) const;
  void createDirectory(std::string_view path) const;
  /// Removes a file, or a folder with all in it. Does nothing when it does not exist.
  void remove(std::string_view path) const;

 private:
  std::string resolveForWriting(std::string_view path) const;

  std::string root_;
  Access access_;
};

}  // namespace rt

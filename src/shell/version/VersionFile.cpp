/*
 * Splits a patch archive into its records and refuses a record whose length or path cannot be
 * accepted. Nothing is written here; the caller gets the decoded files.
 */
#include "shell/version/VersionFile.h"

#include <algorithm>

#include "res/container/BigEndianReader.h"
#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/io/Storage.h"

namespace kesra::version {
namespace {

constexpr std::size_t kRecordHeaderSize = 9;
constexpr int kLengthFieldSize = 4;

/// Names a file, not a folder, within the storage.
bool isPlainFilePath(const std::string& path) {
  // A path that ends in "/" has an empty last segment and so names a folder: "assets/" is refused,
  // "assets/a.bin" may pass.
  const std::vector<std::string> segments = rt::text::split(path, "/");
  const std::string& name = segments.back();
  return name != "" && name != "." && rt::Storage::isConfined(path) && std::ranges::count(segments, "..") == 0;
}

}  // namespace

EFile EFile::create(BigEndianReader& archive) {
  EFile file;
  file.header = rt::asText(archive.take(kRecordHeaderSize));
  const int length = archive.i32();
  if (length < kLengthFieldSize) throw rt::RangeError("a patch record has an impossible length");

  // The length counts its own four bytes, which are read already: a length of 100 leaves 96.
  // Reading from a separate reader keeps a bad field inside from running into the next record.
  BigEndianReader record(archive.take(static_cast<std::size_t>(length - kLengthFieldSize)));
  file.path = record.text();
  if (!isPlainFilePath(file.path)) throw rt::Error("a patch may not write to \"" + file.path + "\"");
  file.id = record.i32();
  file.encodeType = record.i32();
  file.body.assign(record.rest().begin(), record.rest().end());
  return file;
}

VersionFile VersionFile::decode(rt::ByteView archive) {
  VersionFile patch;
  // Each record takes at least its header and length field, 13 bytes, so the loop moves on and
  // ends.
  for (BigEndianReader reader(archive); !reader.rest().empty();) patch.files.push_back(EFile::create(reader));
  return patch;
}

}  // namespace kesra::version

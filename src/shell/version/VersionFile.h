#pragma once

#include <string>
#include <vector>

#include "runtime/core/Bytes.h"

namespace kesra {
class BigEndianReader;
}

namespace kesra::version {

/// One file of a patch archive. The numbers are big-endian:
///
///     header (9 bytes)  length (32, of itself and all that follows)  path (16-bit length)  id  encodeType  body
struct EFile {
  /// Reads one record and leaves the reader behind it.
  static EFile create(BigEndianReader& archive);

  std::string header;
  /// Within the app's private storage.
  std::string path;
  int id = 0;
  int encodeType = 0;
  /// Stored as it stands.
  rt::Bytes body;
};

/// A patch archive: records, one after another, up to its end.
struct VersionFile {
  /// Throws when any record is cut short, or has a path that is empty, absolute, climbs or names a folder.
  static VersionFile decode(rt::ByteView archive);

  std::vector<EFile> files;
};

}  // namespace kesra::version

#pragma once

#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/core/Error.h"

namespace rt {

/// Raised when a file or a database cannot be read or written. The message names it and gives the system's reason.
class IoError : public Error {
 public:
  using Error::Error;
};

// For paths that the user chose. The game's own files go through rt::Storage, which confines them.

Bytes readFile(const std::string& path);

enum class Durability { Cached, OnDisk };

/// Creates the folders on the way. Whatever happens, the file holds either its old content or all of the new;
/// with `OnDisk` that also holds across a power cut.
void writeFile(const std::string& path, ByteView content, Durability durability = Durability::Cached);
/// Removes what writes that were cut short have left at or below the folder. Those still under way stay.
void discardDrafts(const std::string& folder);

}  // namespace rt

#pragma once

#include <string>

/// Stands between this whole program and the system's calls that change files: SQLite's as well as our own.
/// A fault concerns the paths that match `pattern`, in which `*` is any text, and lasts until the process ends.
namespace kesra::test::FaultyDisk {

/// Kills the process at the change of that number, counted from 1. A write gets half of its bytes out first.
void killAt(int change, std::string pattern);
/// Fails every write with that error number.
void refuse(int error, std::string pattern);

}  // namespace kesra::test::FaultyDisk

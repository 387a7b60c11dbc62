#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sandbox {

struct PackReport {
  int filesWritten = 0;
  /// Files, textures and cells that two features give differently.
  std::vector<std::string> warnings;
};

/// Brings <output>/package and <output>/server up to date with the content folder. Throws SourceError. `onPlanned`
/// runs once the content has been read and before anything is made: what changes then is packed the next time.
PackReport pack(const std::string& contentFolder, const std::string& outputFolder,
                const std::function<void()>& onPlanned = {});

/// The warnings that pack() would give, without making anything.
std::vector<std::string> findClashes(const std::string& contentFolder);

/// A PNG of every frame of the given pieces of art, for looking at them.
std::string preview(const std::string& contentFolder, const std::vector<std::string>& arts);

}  // namespace sandbox

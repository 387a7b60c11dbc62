#pragma once

#include <string>
#include <string_view>

namespace kesra::test {

/// A fresh folder that goes, with all in it, when this object does.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  /// Writes a file below the folder, making the folders on its way.
  void write(std::string_view relativePath, std::string_view content) const;

 private:
  std::string path_;
};

}  // namespace kesra::test

/*
 * Makes a uniquely named folder, fills it on request and removes it on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kesra::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "kesra-test-XXXXXX") {
  // mkdtemp overwrites the six X's in place, so path_ holds the real name afterwards.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  // With an error code to fill, remove_all does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view relativePath, std::string_view content) const {
  const std::filesystem::path file = std::filesystem::path(path_) / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

}  // namespace kesra::test

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// A line of a source file.
struct Place {
  std::string file;
  int line = 1;

  std::string text() const { return file + ":" + std::to_string(line); }
};

/// A fault in the content, worded like a compiler's message.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, const std::string& what) : std::runtime_error(place.text() + ": error: " + what) {}
};

/// Runs `work` and blames `place` for any error that names no place of its own.
template <class Work>
auto blaming(const Place& place, Work work) {
  try {
    return work();
  } catch (const SourceError&) {
    throw;
  } catch (const std::exception& error) {
    throw SourceError(place, error.what());
  }
}

std::string readFile(const std::string& path);
/// Makes the folders on the way. A reader sees the old file or the new one, never half of it.
void writeFile(const std::string& path, std::string_view bytes);
/// The files under a folder, at any depth, sorted; none when the folder is missing.
std::vector<std::string> filesUnder(const std::string& folder, std::string_view extension = "");
/// The folders directly inside a folder, sorted.
std::vector<std::string> foldersIn(const std::string& folder);
/// "a/b/name.csv" gives "name".
std::string stemOf(const std::string& path);

/// An empty text has no pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
/// The number that the whole text spells in decimal.
std::optional<double> parseNumber(std::string_view text);

}  // namespace sandbox

/*
 * Stateless helpers for files, folder listings and small texts. A file that cannot be opened or
 * written raises an exception, while a text that spells no number comes back as an empty optional.
 * Listings are sorted, because directory iteration promises no order and results could otherwise
 * differ from one machine to the next.
 */
#include "sandbox/common/Sources.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace sandbox {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A folder can open as a stream on Linux, so the open check alone would let one through to
  // file_size().
  if (!in || !fs::is_regular_file(path)) throw std::runtime_error("cannot read " + path);
  std::string bytes(fs::file_size(path), '\0');
  in.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
  // absolute() gives a bare name such as "a.csv" a parent folder; its own parent_path() is empty.
  fs::create_directories(fs::absolute(path).parent_path());
  // Each writer its own draft, so that two processes writing the same file, as journeys that run side by side and
  // save a picture of one name, never rename each other's.
  const std::string draft = path + "." + std::to_string(::getpid()) + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  out.close();
  // Checked after close(), which flushes the buffer, so that a full disk is noticed before
  // rename() replaces the old file.
  if (!out) throw std::runtime_error("cannot write " + path);
  fs::rename(draft, path);
}

std::vector<std::string> filesUnder(const std::string& folder, std::string_view extension) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> foldersIn(const std::string& folder) {
  std::vector<std::string> folders;
  // Unlike filesUnder(), this throws when the folder is missing.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::string stemOf(const std::string& path) { return fs::path(path).stem(); }

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // "a,,b" gives "a", "" and "b"; a trailing separator gives an empty last piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // Moves on past the inserted text, so a `to` that contains `from` is not replaced again.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check turns away "12px"; the finite check turns away "inf" and "nan", which
  // from_chars() accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace sandbox

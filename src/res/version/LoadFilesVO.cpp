/*
 * Converts rows of the version-control table into structs and back, and unfolds the compact texts
 * for level ranges and file ids. The column tables pair each column's name with a member, and
 * parse and toRow both walk them, so a column added there is read and written alike. byId finds a
 * row through the index sheet, and localPath turns it into a path for the storage or the package.
 */
#include "res/version/LoadFilesVO.h"

#include <utility>

#include "res/request/FileInfoVO.h"
#include "res/version/FileLoader.h"
#include "runtime/core/Text.h"
#include "runtime/io/Storage.h"

namespace kesra {

namespace {

constexpr std::pair<std::string_view, int LoadFilesVO::*> kNumberColumns[] = {
    {"Group_Id", &LoadFilesVO::Group_Id},     {"Files_Type", &LoadFilesVO::Files_Type},
    {"FileType", &LoadFilesVO::FileType},     {"FlagID", &LoadFilesVO::FlagID},
    {"Catch", &LoadFilesVO::Catch},           {"URL_Type", &LoadFilesVO::URL_Type},
    {"ScreenSize", &LoadFilesVO::ScreenSize}, {"LoadLv", &LoadFilesVO::LoadLv},
    {"FileStatus", &LoadFilesVO::FileStatus},
};
constexpr std::pair<std::string_view, std::string LoadFilesVO::*> kTextColumns[] = {
    {"Path", &LoadFilesVO::Path},
    {"Files_Name", &LoadFilesVO::Files_Name},
    {"Version", &LoadFilesVO::Version},
};

// Limits last minus first, so the longest range that passes holds 1,000,001 ids.
constexpr std::int64_t kLongestIdRange = 1'000'000;

/// The two numbers of "a" + separator + "b"; a missing one is 0.
std::pair<int, int> numberPair(std::string_view text, std::string_view separator) {
  const std::vector<std::string> ends = rt::text::split(text, separator);
  return {rt::toInt(ends.front()), ends.size() > 1 ? rt::toInt(ends[1]) : 0};
}

}  // namespace

std::optional<LoadFilesVO> LoadFilesVO::parse(const rt::Value& row) {
  if (row.isNone()) return std::nullopt;
  LoadFilesVO file;
  for (const auto& [column, field] : kNumberColumns) file.*field = rt::toInt(row[column]);
  for (const auto& [column, field] : kTextColumns) file.*field = rt::toText(row[column]);
  return file;
}

std::optional<LoadFilesVO> LoadFilesVO::byId(const rt::Value& indexSheet, std::string_view id) {
  // Id "12" is looked up as "ID_12", whose value is a list of rows; the first one counts.
  return parse(indexSheet["ID_" + std::string(id)][0]);
}

rt::Value LoadFilesVO::toRow() const {
  rt::ValueMap row;
  for (const auto& [column, field] : kNumberColumns) row.set(column, this->*field);
  for (const auto& [column, field] : kTextColumns) row.set(column, this->*field);
  return row;
}

std::string LoadFilesVO::localPath() const {
  if (!rt::Storage::isConfined(Path)) return "";
  // A file per screen has the screen size's text between the asset base and `Path`; other files
  // have `Path` directly after the base.
  return FileLoader::ASSETSULR() + (isPerScreen() ? FileInfoVO::getScreenSize() : "") + Path;
}

LoadingLvVO LoadingLvVO::parse(const rt::Value& row) {
  // "10,20" gives levels 10 to 20. A lone "10" gives 10 and 0, a range that no level falls into.
  const auto [first, last] = numberPair(rt::toText(row["Lv"]), ",");
  return {first, last, getFileIdList(rt::toText(row["Resource_ID"]))};
}

std::vector<std::string> LoadingLvVO::getFileIdList(std::string_view ids) {
  std::vector<std::string> list;
  for (const std::string& item : rt::text::split(ids, ",")) {
    // An item without both brackets is kept as text, unchecked and unconverted.
    if (!rt::text::contains(item, "[") || !rt::text::contains(item, "]")) {
      list.push_back(item);
      continue;
    }
    // "[3-5]" becomes "3-5" and then 3 and 5.
    const auto [first, last] = numberPair(rt::text::replaceFirst(rt::text::replaceFirst(item, "[", ""), "]", ""), "-");
    // Widened before subtracting, since the difference of two ints may not fit an int.
    if (std::int64_t{last} - first > kLongestIdRange) throw rt::RangeError("the id range " + item + " is too long");
    // The 64-bit counter can step past the largest int and so end the loop. A range that runs
    // backwards, such as "[5-3]", adds nothing.
    for (std::int64_t id = first; id <= last; ++id) list.push_back(std::to_string(id));
  }
  return list;
}

}  // namespace kesra

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

/// The sheets of the version-control table.
namespace LoadingControl {
inline constexpr std::string_view kGroups = "LoadingControl_LoadingGroups";
/// Keyed by `Path`.
inline constexpr std::string_view kFiles = "LoadingControl_LoadingFiles";
/// From "ID_" + a file's id to the list of its rows.
inline constexpr std::string_view kFilesIndex = "LoadingControl_LoadingFiles_field";
inline constexpr std::string_view kBackgroundBundles = "LoadingControl_LoadingConfig";
inline constexpr std::string_view kStatusPoint = "LoadingControl_LoadingStatuspt";
inline constexpr std::string_view kAppVersion = "LoadingControl_AppVersion";
}  // namespace LoadingControl

/// A file's row in the version-control table.
struct LoadFilesVO {
  // URL_Type
  static constexpr int kInPackage = 1;
  static constexpr int kInStorage = 2;
  // ScreenSize
  static constexpr int kPerScreen = 1;
  static constexpr int kForAllScreens = 2;

  int Group_Id = 0;
  /// Below the asset base, with its extension completed.
  std::string Path;
  /// What the file is for in the loading sequence.
  int Files_Type = 0;
  /// The loader that takes it.
  int FileType = 0;
  std::string Files_Name;
  std::string Version;
  int FlagID = 0;
  /// 1 keeps the decoded file in the memory cache.
  int Catch = 0;
  int URL_Type = 0;
  int ScreenSize = 0;
  /// The player's level from which the file is needed.
  int LoadLv = 0;
  int FileStatus = 0;

  /// None for none.
  static std::optional<LoadFilesVO> parse(const rt::Value& row);
  /// The first row of a file id in the index sheet.
  static std::optional<LoadFilesVO> byId(const rt::Value& indexSheet, std::string_view id);
  rt::Value toRow() const;

  bool isPerScreen() const { return ScreenSize == kPerScreen; }
  /// Where a copy lies in the app's storage or package; empty when `Path` would leave the asset base.
  std::string localPath() const;
};

/// The files that a range of levels needs.
struct LoadingLvVO {
  int startLevel = 0;
  int endLevel = 0;
  std::vector<std::string> resourceIdList;

  static LoadingLvVO parse(const rt::Value& row);
  /// "1,[3-5],9" gives 1, 3, 4, 5 and 9. Throws for a range of absurd length.
  static std::vector<std::string> getFileIdList(std::string_view ids);
};

}  // namespace kesra

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "res/version/LoadFilesVO.h"

namespace kesra {

class FileLoader;

/// Fetches, one by one in the background, the files of each level range that the player's level enters. It works only
/// once the comparison of `FileVersionManager` has ended.
class LevelFileManager : public rt::Object {
 public:
  static rt::Ref<LevelFileManager> getInstance();
  /// Back to how the app started.
  static void clear();

  /// Whether the file is where its `URL_Type` says.
  static bool checkFileExit(const std::optional<LoadFilesVO>& file);
  /// The location of a file: the app's storage or its package when a copy is there, else the asset server.
  static std::string getFilePrefix(const std::optional<LoadFilesVO>& file);

  /// Takes a sheet of `LoadingLvVO` rows.
  void initLevelFileConfig(const rt::Value& sheet);
  /// Takes the index sheet of the files.
  void setFilesObjDic(rt::Value indexSheet) { index_ = std::move(indexSheet); }
  void userLevelChange(int level);

  /// A pause only keeps a new level range from starting.
  bool isPause() const { return isPause_; }
  void setIsPause(bool paused);

 private:
  void tryToStart();
  void loadNextFile();
  bool startFetching(const std::string& id);
  void onFileDone();

  std::vector<LoadingLvVO> levels_;
  /// Indexes of `levels_`; the range in progress stays at the head.
  std::deque<std::size_t> queue_;
  std::deque<std::string> ids_;
  rt::Value index_;
  std::optional<LoadFilesVO> current_;
  rt::Ref<FileLoader> loader_;
  bool isPause_ = true;
};

}  // namespace kesra

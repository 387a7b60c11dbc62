#pragma once

#include <vector>

#include "res/version/LoadFilesVO.h"
#include "runtime/core/Event.h"

namespace rt {
class ArtClip;
class Node;
class Stage;
}  // namespace rt

namespace kesra {

class FileLoader;

/// Fetches a list of files one after another behind a progress panel, with the game's input blocked.
class FilesVersionSyncManager : public rt::EventTarget {
 public:
  static rt::Ref<FilesVersionSyncManager> getInstance();

  /// Blocks the stage and shows the panel.
  void init(const rt::Ref<rt::Stage>& stage);
  /// Runs after the last file, followed by rt::Complete.
  void setCallback(rt::Callback<> callback) { callback_ = std::move(callback); }
  /// Starts fetching.
  void setLoadList(std::vector<LoadFilesVO> files);

  /// A pause lets the running file finish.
  bool isPause() const { return isPause_; }
  void setIsPause(bool paused);

 private:
  void loadNext();
  void onFileDone();
  void finish();

  std::vector<LoadFilesVO> list_;
  std::size_t position_ = 0;
  rt::Callback<> callback_;
  rt::Ref<FileLoader> loader_;
  rt::Ref<rt::Node> blocker_;
  rt::Ref<rt::ArtClip> panel_;
  bool isRunning_ = false;
  bool isPause_ = false;
};

}  // namespace kesra

#pragma once

#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

class Download;

/// A row of `LoadingControl_LoadingConfig`.
struct BackStageFileVO {
  int ID = 0;
  std::string Path;
  int FileType = 0;
  std::string Files_Name;
  /// The folder put before each entry's name to form its cache key.
  std::string PrePath;

  static BackStageFileVO parse(const rt::Value& row);
};

/// Downloads group containers one after another, unseen, and puts their entries into the fetcher's memory cache.
class BackStageLoaderManager : public rt::Object {
 public:
  /// A file that fails this often is passed over.
  static constexpr int kMostAttempts = 4;

  static rt::Ref<BackStageLoaderManager> getInstance();

  /// Takes the sheet `LoadingControl_LoadingConfig`; downloads nothing yet.
  void init(const rt::Value& sheet);
  void start();

 private:
  void loadNext();
  void onDownloaded(const rt::Bytes& bytes);
  void onDownloadFailed();
  /// False when the bytes are no group container.
  bool read(const rt::Bytes& bytes);
  void moveOn();

  std::vector<BackStageFileVO> list_;
  std::size_t position_ = 0;
  std::string url_;
  rt::Ref<Download> download_;
  int failures_ = 0;
};

}  // namespace kesra

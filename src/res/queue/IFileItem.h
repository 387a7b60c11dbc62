#pragma once

#include <string>

#include "res/queue/IQueable.h"

namespace kesra {

class BaseFileInfoVO;
class CoreFileLoader;
class FileInfoVO;

/// A queue item that has one file fetched. Its subclasses say what the requester gets of the decoded file.
class IFileItem : public IQueable {
 public:
  std::string fileKey;
  rt::Value fileData;
  int fileType = 0;
  /// As the caller wrote it.
  std::string filePath;
  /// For the loading bar.
  std::string fileName;

  void setLoadFileInfo(const rt::Ref<FileInfoVO>& file) { file_ = file; }
  /// The address text of the log lines.
  const std::string& url() const { return url_; }
  void setURL(std::string url) { url_ = std::move(url); }

  void load() override;
  /// Stops listening; the fetch itself runs on.
  void stop() override;
  bool hasLoaded() const override { return hasLoaded_; }
  double size() const override { return approximateSize_; }
  double bytesLoaded() const override;
  double bytesTotal() const override;
  void dispose() override;

 protected:
  IFileItem(std::string url, double approximateSize) : url_(std::move(url)), approximateSize_(approximateSize) {}

  /// None when the file is not what this loader takes, which makes the item fail.
  virtual rt::Value contentOf(const rt::Ref<BaseFileInfoVO>& record) const = 0;

 private:
  void onFetched();
  void onProgress() { emit(NetEvent::LOAD_PROGRESS); }
  void onFailed();

  std::string url_;
  double approximateSize_;
  rt::Ref<FileInfoVO> file_;
  rt::Ref<CoreFileLoader> fetcher_;
  bool hasLoaded_ = false;
};

}  // namespace kesra

#pragma once

#include <optional>
#include <string>

#include "engine/display/IDisplay.h"
#include "runtime/core/Event.h"

namespace kesra {

class BaseFileInfoVO;
class ConverByteArrayToFileContent;
class Download;
class FileInfoVO;

/// Fetches and decodes one file: from the app's storage, else its package, else the web build's cache, else the asset
/// server, keeping every sound download in the app's storage. A local copy wins whatever version the table names; a
/// damaged one is dropped and the search goes on.
///
/// It ends with one rt::Complete or one Failed. Listen before `load`: a local file can end inside it.
class CoreFileLoader : public rt::EventTarget, public IDataVO {
 public:
  static constexpr rt::EventType<> Progress{"progress"};
  static constexpr rt::EventType<> Failed{"failed"};
  static constexpr int kMostRetries = 3;

  void setLoadFileInfo(const rt::Ref<FileInfoVO>& file);
  /// Asks the gate for a turn.
  void load();
  /// The lookup itself, for the gate.
  void start();

  /// The decoded record, once complete.
  const rt::Ref<BaseFileInfoVO>& fileInfo() const { return record_; }
  /// For an owner that finds the complete file to be of no use: reports it, and drops the stored copy so that the
  /// next request fetches it anew.
  void rejectContent();

  const std::string& key() const { return key_; }
  /// Of the download; both 0 for a local file.
  double bytesLoaded() const { return bytesLoaded_; }
  double bytesTotal() const { return bytesTotal_; }
  /// Gives up a fetch that is under way, without an event.
  void dispose() override;

 private:
  /// In the order of the search.
  enum class Source { Storage, Package, WebCache, Server };

  static Source after(Source source) { return static_cast<Source>(static_cast<int>(source) + 1); }

  /// Where the copy lies in the app's storage, which keeps each build's copies apart, and in the package.
  std::string storedPath() const;
  std::string packagedPath() const;
  std::string pathKey() const;
  std::optional<rt::Bytes> readCopy() const;
  void search();
  void onProgress(double loaded, double total);
  void onDownloaded(const rt::Bytes& bytes);
  void onDownloadFailed();
  void onBytes(const rt::Bytes& bytes);
  void store(const rt::Bytes& bytes) const;
  void onDecoded(const rt::Ref<ConverByteArrayToFileContent>& decoder);
  void onDamaged();
  void dropCopy() const;
  void retryDownload();
  void complete(const rt::Ref<BaseFileInfoVO>& record);
  void fail();
  void finish(rt::EventType<> outcome);

  rt::Ref<FileInfoVO> file_;
  rt::Ref<BaseFileInfoVO> record_;
  rt::Ref<Download> download_;
  std::string key_;
  Source source_ = Source::Storage;
  int errCount_ = 0;
  double bytesLoaded_ = 0;
  double bytesTotal_ = 0;
  bool isUnderWay_ = false;
};

}  // namespace kesra

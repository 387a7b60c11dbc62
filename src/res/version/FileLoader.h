#pragma once

#include <string>

#include "res/version/LoadFilesVO.h"
#include "runtime/core/Event.h"

namespace kesra {

class Download;

/// Downloads one file of the version-control table into the app's storage, past the fetcher's gate. While the network
/// watcher asks for a pause it waits. It ends with its callback and then rt::Complete, stored or not.
class FileLoader : public rt::EventTarget {
 public:
  using Done = rt::Callback<void(const rt::Ref<FileLoader>&)>;

  /// The asset base in the app's storage and package; "assets/" until the client settings are read.
  static std::string ASSETSULR();

  /// Who asked for the file, for whoever debugs.
  void setFrom(std::string from) { from_ = std::move(from); }
  void setCallback(Done callback) { callback_ = std::move(callback); }
  /// A row that does not belong in the app's storage ends at once.
  void load(const LoadFilesVO& row);
  bool isStored() const { return isStored_; }
  void dispose();

 private:
  std::string address() const;
  void request();
  void onDownloaded(const rt::Bytes& bytes);
  void onFailed();
  void finish();

  LoadFilesVO row_;
  std::string from_;
  Done callback_;
  rt::Ref<Download> download_;
  bool isStored_ = false;
};

}  // namespace kesra

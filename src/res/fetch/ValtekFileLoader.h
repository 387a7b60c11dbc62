#pragma once

#include "runtime/core/Callback.h"

namespace kesra {

class BaseFileInfoVO;
class CoreFileLoader;
class FileVO;

/// Fetches one file for a callback, past the request queue. It needs no handle while it runs, and disposes itself.
class ValtekFileLoader : public rt::Object {
 public:
  /// Receives the decoded record, or none when the file failed; perhaps before `startLoad` returns.
  using Done = rt::Callback<void(const rt::Ref<BaseFileInfoVO>&)>;

  rt::Ref<FileVO> fileVO;

  void setCallback(Done callback) { callback_ = std::move(callback); }
  void startLoad();
  /// Inside the callback: the file is not what was expected. See `CoreFileLoader::rejectContent`.
  void rejectContent();
  void dispose();

 private:
  void onFetched();

  Done callback_;
  rt::Ref<rt::Object> waitingOwner_;
  rt::Ref<CoreFileLoader> fetcher_;
};

}  // namespace kesra

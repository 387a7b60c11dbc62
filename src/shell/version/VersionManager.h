#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/codec/Xml.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Value.h"
#include "runtime/io/Http.h"

namespace rt {
class ArtClip;
class Stage;
}  // namespace rt

namespace kesra::version {

inline rt::Size inLandscape(rt::Size size) {
  return {std::max(size.width, size.height), std::min(size.width, size.height)};
}

/// The file versions that lead from the installed one to the newest of a version record's list, in order.
std::vector<std::string> patchesAfter(const std::string& installed, rt::ValueList offered);

/// The first thing that the app does: sends an outdated app to the market, and patches outdated files.
class VersionManager : public rt::Object {
 public:
  static rt::Ref<VersionManager> getInstance();
  /// Into the app's private storage.
  static void writeFile(std::string_view path, rt::ByteView data);

  /// `onCurrent` is called once the app may go on, and never when it exits instead.
  void check(const rt::Ref<rt::Stage>& stage, rt::Callback<> onCurrent);
  rt::Xml getLocalVersion() const;

 private:
  void showPanel(const rt::Ref<rt::Stage>& stage);
  /// Also hides the progress.
  void showStatus(std::string_view text);
  void showProgress(double loaded, double total);

  void requestRecord();
  void sendRecordRequest();
  void onRecord(const rt::http::Response& response);
  void demandAppUpdate();
  void offerPatches();
  void fetchNextPatch();
  void onArchive(rt::http::Response& response);
  void unpack(rt::ByteView archive);
  void finish();

  /// The answer "退出" ends the app.
  void ask(std::string_view title, std::string_view text, std::string_view goOnLabel, rt::Callback<> goOn);
  void offerRetry(std::string_view text, std::string_view reason, rt::Callback<> retry);

  rt::Callback<> onCurrent_;
  rt::Ref<rt::ArtClip> panel_;
  rt::http::RequestId recordRequest_{};
  rt::TimerId repeat_;
  rt::Value record_;
  std::vector<std::string> patches_;
  std::size_t applied_ = 0;
};

}  // namespace kesra::version

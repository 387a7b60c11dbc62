#pragma once

#include <optional>
#include <string>
#include <vector>

#include "res/version/LoadFilesVO.h"
#include "runtime/core/Callback.h"

namespace kesra {

/// Brings the files that the player's level needs into the app's storage before play. It keeps the local status, a
/// copy of the version-control table that records what the app holds. The order of use:
///
///   initCurrentLocalVer();  checkLoadConfigDat(version, ...);  then compareServerWithLocal(level, ...)
class FileVersionManager : public rt::Object {
 public:
  using TableCallback = rt::Callback<void(const rt::Value& table)>;

  /// The local status, in the running build's own part of the app's storage, beside the copies that it records.
  static std::string localStatusPath();
  static constexpr int kMostAttempts = 4;

  static rt::Ref<FileVersionManager> getInstance();

  /// Creates the local status, when there is none, from the package's table or else from the first one downloaded.
  void initCurrentLocalVer();
  /// Answers with the server's table of that version, or with none when it cannot be had. When the app is too old for
  /// the table, the player is sent to the download page and no answer comes.
  void checkLoadConfigDat(const std::string& version, TableCallback callback);
  /// Asks the player before fetching what is missing; a refusal ends the app. Ignored while an earlier call is pending.
  void compareServerWithLocal(int level, rt::Callback<> callback);
  bool isComplete() const { return checkComplete_; }

  /// Record in the local status that the app holds the file, or only its version. `save` writes the status out.
  void updateFileObj(const LoadFilesVO& file);
  void updateVersion(const std::optional<LoadFilesVO>& file);
  void save() const { saveLocalVersionStatus(); }
  void saveLocalVersionStatus() const;

 private:
  std::string tablePath() const;
  void requestTable();
  void onTableDownloaded(const rt::Bytes& bytes);
  void onTableFailed();
  void answerTable();
  void showAppAlert();
  void leaveForDownloadPage();

  std::vector<LoadFilesVO> missingFiles(int level) const;
  void onSyncAnswer(const std::string& level);
  void onSynced();
  void endComparison();

  rt::Value localStatus_;
  rt::Value table_;
  std::string version_;
  std::vector<LoadFilesVO> list_;
  TableCallback tableCallback_;
  rt::Callback<> comparisonCallback_;
  int failures_ = 0;
  bool createsLocalStatus_ = false;
  bool isComparing_ = false;
  bool checkComplete_ = false;
};

}  // namespace kesra

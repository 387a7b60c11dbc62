#include "res/version/FileVersionManager.h"

#include <utility>

#include "engine/utils/ValtekDebug.h"
#include "res/UiServices.h"
#include "res/fetch/Download.h"
#include "res/loading/LoadingBarManager.h"
#include "res/native/ValtekANEManager.h"
#include "res/request/FileInfoVO.h"
#include "res/request/ResVO.h"
#include "res/util/DisplayUtil.h"
#include "res/version/FileLoader.h"
#include "res/version/FilesVersionSyncManager.h"
#include "res/version/LevelFileManager.h"
#include "res/version/LoadConfigDatHelper.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/codec/CodecError.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/host/Page.h"
#include "runtime/io/Storage.h"
#include "runtime/text/TextBox.h"

namespace kesra {

namespace {

/// Versions come from the server and become file names.
bool isPlainName(const std::string& name) {
  return !name.empty() && name != "." && name.find_first_of("/\\") == std::string::npos &&
         rt::Storage::isConfined(name);
}

const rt::Value& appRowOf(const rt::Value& table) { return table[LoadingControl::kAppVersion]["1"]; }
std::string appVersionOf(const rt::Value& table) { return rt::toText(appRowOf(table)["AppVersion"]); }

/// The name of the file whose presence says that this install may use the table, and where it lies.
std::string markerOf(const rt::Value& table) { return appVersionOf(table) + ".txt"; }
std::string markerPathOf(const rt::Value& table) { return FileInfoVO::storedPath(markerOf(table)); }

/// None when the bytes are no table.
rt::Value tableFrom(const std::optional<rt::Bytes>& file) {
  try {
    return file ? LoadConfigDatHelper::decode(*file) : rt::Value();
  } catch (const rt::CodecError& error) {
    ValtekDebug::log(error.what());
    return {};
  }
}

rt::Value storedTable(std::string_view path) { return tableFrom(rt::Storage::app().tryRead(path)); }

void createLocalStatus(const rt::Value& table) {
  rt::Storage::app().write(FileVersionManager::localStatusPath(), LoadConfigDatHelper::encode(table));
  if (isPlainName(markerOf(table))) rt::Storage::app().writeText(markerPathOf(table), appVersionOf(table));
}

void showTableProgress(double loaded, double total) {
  if (total > 0) LoadingBarManager::getInstance()->showPercentTxt(rt::toInt(loaded / total * 100));
}

}  // namespace

rt::Ref<FileVersionManager> FileVersionManager::getInstance() { return &rt::instance<FileVersionManager>(); }

// Each build holds its own copies (see FileInfoVO::storedPath), and its servers have a table of their own: the status
// that records what one holds, the tables that it fetched and the app's marker are its own too.
std::string FileVersionManager::localStatusPath() { return FileInfoVO::storedPath("currentLocal/loadConfig.dat"); }

std::string FileVersionManager::tablePath() const { return FileInfoVO::storedPath(version_ + "/loadConfig.dat"); }

void FileVersionManager::initCurrentLocalVer() {
  if (storedTable(localStatusPath())) return;
  const rt::Value shipped = tableFrom(rt::Storage::package().tryRead(FileLoader::ASSETSULR() + "xml/loadConfig.dat"));
  createsLocalStatus_ = !shipped;
  if (shipped) createLocalStatus(shipped);
}

void FileVersionManager::checkLoadConfigDat(const std::string& version, TableCallback callback) {
  if (!isPlainName(version)) throw rt::Error("\"" + version + "\" is no table version");
  tableCallback_ = std::move(callback);
  version_ = version;
  failures_ = 0;
  table_ = storedTable(tablePath());
  if (table_) return answerTable();
  requestTable();
}

void FileVersionManager::requestTable() {
  Download::start(ResVO::SERVER_URL() + "xml/loadConfig.dat?ver=" + rt::url::encodeComponent(version_),
                  {.onBytes = {this, &FileVersionManager::onTableDownloaded},
                   .onFailure = {this, &FileVersionManager::onTableFailed},
                   .onProgress = &showTableProgress});
}

void FileVersionManager::onTableDownloaded(const rt::Bytes& bytes) {
  table_ = tableFrom(bytes);
  if (!table_) return onTableFailed();
  rt::guarded("file sync", [&] {
    if (std::exchange(createsLocalStatus_, false)) createLocalStatus(table_);
    rt::Storage::app().write(tablePath(), bytes);
  });
  if (!isPlainName(markerOf(table_)) || !rt::Storage::app().exists(markerPathOf(table_))) return showAppAlert();
  answerTable();
}

void FileVersionManager::onTableFailed() {
  if (++failures_ < kMostAttempts) return requestTable();
  rt::reportMissing("file", tablePath());
  answerTable();
}

void FileVersionManager::answerTable() { std::exchange(tableCallback_, {})(table_); }

void FileVersionManager::showAppAlert() {
  uiServices().showStatusInfoFunc(false, "同步版本文件");
  const auto stage = rt::stage();
  DisplayUtil::disableStage(stage);
  const auto alert = rt::ArtLibrary::makeInstalled("AppAlert");
  const auto versionText = alert->part<rt::TextBox>("verTxt");
  versionText->setText(versionText->text() + appVersionOf(table_));
  alert->part("ConfirmBtn")->on(rt::Click, {this, &FileVersionManager::leaveForDownloadPage});
  DisplayUtil::centerGraph(alert, {0, 0, stage->stageWidth(), stage->stageHeight()});
  stage->addChild(alert);
}

void FileVersionManager::leaveForDownloadPage() {
  rt::openInBrowser(rt::toText(appRowOf(table_)["URL"]));
  rt::guarded("file sync", [this] { save(); });
  rt::host().quit();
}

void FileVersionManager::compareServerWithLocal(int level, rt::Callback<> callback) {
  if (isComparing_) return;
  localStatus_ = storedTable(localStatusPath());
  list_ = missingFiles(level);
  isComparing_ = true;
  comparisonCallback_ = std::move(callback);
  ValtekDebug::log("List.length:" + std::to_string(list_.size()));
  if (list_.empty()) return endComparison();
  ValtekANEManager::getInstance()->showAlert({this, &FileVersionManager::onSyncAnswer}, "同步资源文件确认",
                                             "您确定要同步这些资源吗,不同步将退出?", "取消", "同步");
}

std::vector<LoadFilesVO> FileVersionManager::missingFiles(int level) const {
  const rt::Value& held = localStatus_[LoadingControl::kFiles];
  const rt::Value& wanted = table_ ? table_[LoadingControl::kFiles] : held;
  std::vector<LoadFilesVO> missing;
  if (!wanted.isMap()) return missing;
  for (const rt::Value& row : wanted.map().values()) {
    auto file = LoadFilesVO::parse(row);
    if (!file) continue;
    const auto heldFile = LoadFilesVO::parse(held[file->Path]);
    const bool hasChanged = heldFile && heldFile->Version != file->Version;
    if ((!hasChanged && file->LoadLv > level) || LevelFileManager::checkFileExit(file)) continue;
    file->URL_Type = LoadFilesVO::kInStorage;
    missing.push_back(*file);
  }
  return missing;
}

void FileVersionManager::onSyncAnswer(const std::string& level) {
  if (rt::toInt(level) != ValtekANEManager::kConfirmed) return rt::host().quit();
  const auto sync = FilesVersionSyncManager::getInstance();
  sync->init(rt::stage());
  sync->setCallback({this, &FileVersionManager::onSynced});
  sync->setLoadList(std::exchange(list_, {}));
}

void FileVersionManager::onSynced() {
  rt::guarded("file sync", [this] { save(); });
  endComparison();
}

void FileVersionManager::endComparison() {
  checkComplete_ = true;
  isComparing_ = false;
  LevelFileManager::getInstance()->setIsPause(false);
  std::exchange(comparisonCallback_, {})();
}

void FileVersionManager::updateFileObj(const LoadFilesVO& file) {
  const rt::Value& held = localStatus_[LoadingControl::kFiles];
  if (!held.isMap()) return;
  const rt::Value row = held[file.Path];
  if (!row.isMap()) return held.map().set(file.Path, file.toRow());
  row.map().set("Version", file.Version);
  row.map().set("URL_Type", file.URL_Type);
  row.map().set("FileStatus", file.FileStatus);
  row.map().set("ScreenSize", file.ScreenSize);
}

void FileVersionManager::updateVersion(const std::optional<LoadFilesVO>& file) {
  if (!file) return;
  const rt::Value& row = localStatus_[LoadingControl::kFiles][file->Path];
  if (row.isMap()) row.map().set("Version", file->Version);
}

void FileVersionManager::saveLocalVersionStatus() const {
  if (localStatus_) rt::Storage::app().write(localStatusPath(), LoadConfigDatHelper::encode(localStatus_));
}

}  // namespace kesra

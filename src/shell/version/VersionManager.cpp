/*
 * Runs the start-up check as a chain of callbacks. The version record is fetched; an app of
 * another version is sent to the market, and otherwise the patches still needed are downloaded,
 * unpacked and noted one at a time until finish hands control back. What the callbacks share lies
 * in record_, patches_ and applied_. check has to come first, as it sets the panel and the
 * callback that later steps use. A failure opens a dialog that repeats the failed step or leaves
 * the app.
 */
#include "shell/version/VersionManager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "res/native/PlatInfoManager.h"
#include "res/native/ValtekANEManager.h"
#include "res/request/FileInfoVO.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/codec/Json.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Page.h"
#include "runtime/io/Storage.h"
#include "runtime/text/TextBox.h"
#include "shell/version/VersionFile.h"
#include "shell/version/VersionXMLParse.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::version {
namespace {

constexpr rt::Millis kRecordPatience = 30s;
/// Lets the status text show before the unpacking blocks the loop.
constexpr rt::Millis kUnpackDelay = 10ms;
constexpr std::string_view kRecordFailed = "无法获取版本信息，请检查网络后重试";
constexpr std::string_view kPatchFailed = "无法完成资源更新，请检查网络和存储空间后重试";

// Rounds down to one decimal: 1,700,000 bytes are 1.62 megabytes and show as "1.6m".
std::string megabytes(double bytes) { return rt::toText(std::floor(bytes / 1'048'576 * 10) / 10) + "m"; }

/// Removes the private files, at or below `path` in the folder `folder`, that hide the package's file of their path.
/// The version file stays.
void uncoverPackage(std::string_view folder, const std::string& path) {
  const rt::Storage storage = rt::Storage::app();
  // The private file is looked up with the folder in front, the package's file by `path` alone. A
  // private file without a counterpart in the package hides nothing and is kept.
  const std::string stored = std::string(folder) + path;
  if (storage.isDirectory(stored)) {
    for (const std::string& name : storage.list(stored)) uncoverPackage(folder, path + "/" + name);
  } else if (stored != VersionXMLParse::getXMLPath() && rt::Storage::package().isFile(path)) {
    storage.remove(stored);
  }
}

/// What was patched into an earlier app, or downloaded by it for either build, is older than the files of this one.
void dropPredecessorsPatches() {
  for (const std::string_view folder : {std::string_view(), FileInfoVO::kWebStorageFolder}) {
    uncoverPackage(folder, "assets");
  }
  // Last, so that the next start completes a clean-up that was cut short.
  rt::Storage::app().remove(VersionXMLParse::getXMLPath());
  // The document in memory may still be the private copy just removed. Reading again makes the
  // package's versions the current ones.
  VersionXMLParse::getInstance()->parseVersionXML();
  PlatInfoManager::getInstance()->initPlatInfo();
}

/// A private version file still names the app that it was written by, even after that app has been updated.
bool isInstalledApp(const std::string& appVersion) {
  // The second test tells an app that was updated from one that is outdated. If the record asks
  // for 2.0 while the private copy says 1.9, a package with 2.0 means leftovers, which are
  // dropped, and the answer is true; a package with 1.9 gives false.
  if (VersionXMLParse::getInstance()->getAppVersion() == appVersion) return true;
  if (VersionXMLParse::shipped().attr("appVersion") != appVersion) return false;
  dropPredecessorsPatches();
  return true;
}

}  // namespace

std::vector<std::string> patchesAfter(const std::string& installed, rt::ValueList offered) {
  std::ranges::stable_sort(offered, {}, [](const rt::Value& entry) {
    // NaN compares false with everything and would break the order that sorting relies on, so an
    // ID that is not a number sorts as 0. Entries with equal IDs keep the record's order.
    const double id = rt::toNumber(entry["id"]);
    return std::isnan(id) ? 0 : id;
  });
  std::vector<std::string> patches;
  for (const rt::Value& entry : offered) {
    patches.push_back(rt::toText(entry["fileVersion"]));
    // Whatever was gathered up to the installed version is there already. With 1, 2, 3 offered and
    // 2 installed, the list is cleared at 2 and ends as just 3. An installed version that is not
    // in the list clears nothing, and all are returned.
    if (patches.back() == installed) patches.clear();
  }
  return patches;
}

rt::Ref<VersionManager> VersionManager::getInstance() { return &rt::instance<VersionManager>(); }

void VersionManager::writeFile(std::string_view path, rt::ByteView data) { rt::Storage::app().write(path, data); }

rt::Xml VersionManager::getLocalVersion() const { return VersionXMLParse::getInstance()->getXML(); }

void VersionManager::check(const rt::Ref<rt::Stage>& stage, rt::Callback<> onCurrent) {
  onCurrent_ = std::move(onCurrent);
  showPanel(stage);
  requestRecord();
}

void VersionManager::showPanel(const rt::Ref<rt::Stage>& stage) {
  if (!panel_) panel_ = rt::ArtLibrary::makeInstalled("com.valtek.swc.ks.VersionPanel");
  stage->addChild(panel_);
  // The longer side counts as the width, whichever way the stage reports itself: 720 by 1280 is
  // laid out as 1280 by 720.
  const rt::Size screen = inLandscape(stage->size());
  panel_->setPosition(std::floor((screen.width - panel_->width()) / 2),
                      std::floor((screen.height - panel_->height()) / 2));
  const auto title = panel_->part("title");
  // The title goes to the lower right corner of the screen but is a part of the panel, so the
  // point is converted. The panel must have its final position by then.
  title->setPosition(panel_->globalToLocal({screen.width - title->width(), screen.height - title->height()}));
  panel_->clip("loading")->gotoAndStop(1);
  showStatus("检查应用版本号……");
}

void VersionManager::showStatus(std::string_view text) {
  panel_->part<rt::TextBox>("tbwjz")->setText(text);
  panel_->part("baifenbi")->setVisible(false);
  panel_->part("loading")->setVisible(false);
}

void VersionManager::showProgress(double loaded, double total) {
  // Without a known total there is no share to show, and the division below would be by zero.
  if (total <= 0) return;
  const auto sizes = panel_->part<rt::TextBox>("baifenbi");
  sizes->setVisible(true);
  sizes->setText(megabytes(loaded) + "/" + megabytes(total));
  const auto bar = panel_->clip("loading");
  bar->setVisible(true);
  // The clip's frames stand for percent, rounded up: 1 of 3 loaded shows frame 34, all of it frame
  // 100.
  bar->gotoAndStop(rt::toInt(std::ceil(loaded / total * 100)));
}

void VersionManager::requestRecord() {
  sendRecordRequest();
  // A request still unanswered after kRecordPatience is replaced by a second one.
  repeat_ = rt::after(kRecordPatience, {this, &VersionManager::sendRecordRequest});
}

void VersionManager::sendRecordRequest() {
  const auto local = VersionXMLParse::getInstance();
  // Drops the earlier request, so that two answers cannot both reach onRecord.
  rt::http::cancel(recordRequest_);
  recordRequest_ = rt::http::get(local->getVersionUrl() + "=" + local->getPlat(), {this, &VersionManager::onRecord});
}

void VersionManager::onRecord(const rt::http::Response& response) {
  // A failed answer ends the wait as well. Otherwise the timer would send another request while
  // the retry dialog is open.
  rt::cancel(repeat_);
  const rt::Callback<> again{this, &VersionManager::requestRecord};
  if (!response.ok()) return offerRetry(kRecordFailed, response.error, again);
  record_ = rt::json::tryParse(response.text())[0];
  if (!record_.isMap()) return offerRetry(kRecordFailed, "the answer holds no version record", again);
  // A record without an app version is handled like one for another app. This test must precede
  // offerPatches: it may drop the private version file, and the installed file version is then the
  // package's.
  if (record_["appVersion"].isNone() || !isInstalledApp(rt::toText(record_["appVersion"]))) return demandAppUpdate();
  if (!record_["fileVersion"].isList()) return offerRetry(kRecordFailed, "the record lists no file versions", again);
  offerPatches();
}

void VersionManager::demandAppUpdate() {
  const auto leaveForMarket = [this] {
    rt::openInBrowser(rt::toText(record_["downUrl"]));
    DisplayHelper::exitApp();
  };
  ask("版本更新提示", "发现新版本，需本到应用市场更新", "更新", {this, leaveForMarket});
}

void VersionManager::offerPatches() {
  patches_ = patchesAfter(VersionXMLParse::getInstance()->getFileVersion(), record_["fileVersion"].list());
  applied_ = 0;
  // With nothing to patch the player is not asked at all.
  if (patches_.empty()) return finish();
  ask("资源更新提示", "发现游戏资源有更新，是否更新这些文件", "更新", {this, &VersionManager::fetchNextPatch});
}

// One round of the loop that runs through onArchive and unpack and back here until applied_
// reaches the number of patches. It is also where a retry enters: applied_ has not moved then, so
// the same patch is fetched again.
void VersionManager::fetchNextPatch() {
  if (applied_ == patches_.size()) return finish();
  showStatus(fmt::format("文件同步中( {}/{} )，请稍候……", applied_ + 1, patches_.size()));
  rt::http::get(rt::toText(record_["filePath"]) + "/" + patches_[applied_] + ".qzip",
                {this, &VersionManager::onArchive}, {this, &VersionManager::showProgress});
}

void VersionManager::onArchive(rt::http::Response& response) {
  if (!response.ok()) return offerRetry(kPatchFailed, response.error, {this, &VersionManager::fetchNextPatch});
  showStatus("文件解压中，请稍候……");
  // The callback takes over the archive's bytes and keeps them until unpack, which gets a mere
  // view of them, has run.
  rt::after(kUnpackDelay, {this, [this, archive = std::move(response.body)] { unpack(archive); }});
}

void VersionManager::unpack(rt::ByteView archive) {
  try {
    // The whole archive is decoded before the first file is written, so a damaged record changes
    // nothing on the storage.
    for (const EFile& file : VersionFile::decode(archive).files) writeFile(file.path, file.body);
    // Noted after the files, so that a write that fails does not leave this patch marked as
    // installed. Noting each patch by itself lets an interrupted update go on behind the last one
    // completed.
    const rt::Xml local = getLocalVersion().setAttr("fileVersion", patches_[applied_]);
    writeFile(VersionXMLParse::getXMLPath(), rt::asBytes(local.toString()));
  } catch (const rt::Error& error) {
    return offerRetry(kPatchFailed, error.what(), {this, &VersionManager::fetchNextPatch});
  }
  ++applied_;
  fetchNextPatch();
}

void VersionManager::finish() {
  // The member is emptied before the call, so the callback runs once and what it holds is
  // released. The panel is detached only afterwards and stays up while the callback runs.
  std::exchange(onCurrent_, {})();
  std::exchange(panel_, nullptr)->detach();
}

void VersionManager::ask(std::string_view title, std::string_view text, std::string_view goOnLabel,
                         rt::Callback<> goOn) {
  // The answer arrives as text. Any value other than kConfirmed leaves the app.
  const auto onAnswer = [goOn](const std::string& level) {
    rt::toInt(level) == ValtekANEManager::kConfirmed ? goOn() : DisplayHelper::exitApp();
  };
  ValtekANEManager::getInstance()->showAlert({this, onAnswer}, title, text, "退出", goOnLabel);
}

// The reason goes to the log only; the player sees the general text.
void VersionManager::offerRetry(std::string_view text, std::string_view reason, rt::Callback<> retry) {
  rt::log(fmt::format("version check: {}", reason));
  ask("更新失败", text, "重试", std::move(retry));
}

}  // namespace kesra::version

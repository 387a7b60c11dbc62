/*
 * Works through a list of group containers, one at a time, and hands their entries to the shared
 * memory cache. For the row at the current position, loadNext uses a stored copy or starts a
 * download. The bytes go through read, and moveOn then steps to the next row. A failed download
 * repeats the same row until its attempts are used up. init must fill the list before start has
 * anything to do.
 */
#include "res/fetch/BackStageLoaderManager.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/fetch/Download.h"
#include "res/fetch/FileLoaderManager.h"
#include "res/request/FileVO.h"
#include "res/storage/SharedObjectHelper.h"
#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"

namespace kesra {

BackStageFileVO BackStageFileVO::parse(const rt::Value& row) {
  return {.ID = rt::toInt(row["ID"]),
          .Path = rt::toText(row["Path"]),
          .FileType = rt::toInt(row["FileType"]),
          .Files_Name = rt::toText(row["Files_Name"]),
          .PrePath = rt::toText(row["PrePath"])};
}

rt::Ref<BackStageLoaderManager> BackStageLoaderManager::getInstance() {
  return &rt::instance<BackStageLoaderManager>();
}

void BackStageLoaderManager::init(const rt::Value& sheet) {
  // A download of the old list must not answer later, as its bytes would be filed under the new
  // list's current row.
  if (const auto download = std::exchange(download_, nullptr)) download->cancel();
  list_.clear();
  position_ = 0;
  failures_ = 0;
  if (!sheet.isMap()) return;
  for (const rt::Value& row : sheet.map().values()) {
    // Rows without a path are left out, and a sheet that is no map leaves the list empty.
    BackStageFileVO file = BackStageFileVO::parse(row);
    if (!file.Path.empty()) list_.push_back(std::move(file));
  }
}

void BackStageLoaderManager::start() {
  // Does nothing while a download runs, so calling it again starts no second one.
  if (!download_) loadNext();
}

void BackStageLoaderManager::loadNext() {
  if (position_ >= list_.size()) return;
  const std::string& path = list_[position_].Path;
  url_ = FileVO::createSimpleFileVO(path, FileType::kData, path + " - " + rt::toText(rt::now().ms))->address();
  if (!SharedObjectHelper::hasUrlFile(url_)) {
    download_ = Download::start(url_, {.onBytes = {this, &BackStageLoaderManager::onDownloaded},
                                       .onFailure = {this, &BackStageLoaderManager::onDownloadFailed}});
    return;
  }
  const rt::Value stored = SharedObjectHelper::readUrlFile(url_);
  if (!stored.isBytes()) return;
  if (!read(stored.bytes())) SharedObjectHelper::removeUrlFile(url_);
  moveOn();
}

void BackStageLoaderManager::onDownloaded(const rt::Bytes& bytes) {
  // Released before moveOn, which may store the next download in the same field.
  download_.reset();
  if (read(bytes) && isWebBuild()) SharedObjectHelper::writeUrlFile(url_, bytes);
  moveOn();
}

void BackStageLoaderManager::onDownloadFailed() {
  download_.reset();
  // Failures 1 to 3 load the same row again, with an address built anew; the fourth reports the
  // file and goes on.
  if (++failures_ < kMostAttempts) return loadNext();
  rt::reportMissing("file", list_[position_].Path);
  moveOn();
}

// Entries are cached as parsed, not yet decoded. The key is the row's folder plus the entry's
// name, with ".dat" added if the name lacks it: "ui/" and "bag" give "ui/bag.dat". Damaged entries
// are skipped without losing the others.
bool BackStageLoaderManager::read(const rt::Bytes& bytes) {
  const auto group = BaseFileInfoVO::parse(bytes).as<ValtekGroupFileInfoVO>();
  if (!group) return false;
  for (const auto& entry : group->fileList) {
    if (!entry) continue;
    const std::string name = rt::text::contains(entry->fileName, ".dat") ? entry->fileName : entry->fileName + ".dat";
    FileLoaderManager::getInstance()->setCacheData(list_[position_].PrePath + name, entry);
  }
  return true;
}

void BackStageLoaderManager::moveOn() {
  ++position_;
  failures_ = 0;
  loadNext();
}

}  // namespace kesra

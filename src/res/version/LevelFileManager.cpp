/*
 * Turns a change of the player's level into background downloads that run one file at a time.
 * userLevelChange queues the matching ranges, tryToStart copies the ids of the range at the head
 * into `ids_`, and loadNextFile hands them one after another to startFetching. A started loader
 * comes back through onFileDone, which asks for the next file, so the chain drives itself until
 * `ids_` is empty and the next range gets its turn. `loader_` is set only while a file is under
 * way, and so serves as the busy mark.
 */
#include "res/version/LevelFileManager.h"

#include <algorithm>
#include <utility>

#include "engine/utils/ValtekDebug.h"
#include "res/request/FileInfoVO.h"
#include "res/request/ResVO.h"
#include "res/version/FileLoader.h"
#include "res/version/FileVersionManager.h"
#include "runtime/core/App.h"
#include "runtime/io/Storage.h"

namespace kesra {

rt::Ref<LevelFileManager> LevelFileManager::getInstance() { return &rt::instance<LevelFileManager>(); }

void LevelFileManager::clear() {
  const auto manager = getInstance();
  // The assignment below overwrites `loader_`, so a running loader has to be disposed of first.
  if (manager->loader_) manager->loader_->dispose();
  *manager = LevelFileManager();
}

bool LevelFileManager::checkFileExit(const std::optional<LoadFilesVO>& file) {
  if (!file) return false;
  // The package is asked for the plain local path and the storage for the name that storedPath
  // makes of it. A `URL_Type` that is neither of the two counts as not there.
  if (file->URL_Type == LoadFilesVO::kInPackage) return rt::Storage::package().isFile(file->localPath());
  return file->URL_Type == LoadFilesVO::kInStorage &&
         rt::Storage::app().isFile(FileInfoVO::storedPath(file->localPath()));
}

std::string LevelFileManager::getFilePrefix(const std::optional<LoadFilesVO>& file) {
  if (file) {
    const std::string path = file->localPath();
    // Storage is asked before the package, so a stored copy wins when both have the file.
    if (rt::Storage::app().isFile(FileInfoVO::storedPath(path)))
      return std::string(ResVO::APP_STOREGE) + FileLoader::ASSETSULR();
    if (rt::Storage::package().isFile(path)) return std::string(ResVO::APP) + FileLoader::ASSETSULR();
  }
  return ResVO::SERVER_URL();
}

void LevelFileManager::initLevelFileConfig(const rt::Value& sheet) {
  // What is queued or running refers to the rows that are being replaced.
  if (const auto loader = std::exchange(loader_, nullptr)) loader->dispose();
  queue_.clear();
  levels_.clear();
  if (!sheet.isMap()) return;
  for (const rt::Value& row : sheet.map().values()) levels_.push_back(LoadingLvVO::parse(row));
}

void LevelFileManager::userLevelChange(int level) {
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    const bool isInRange = levels_[i].startLevel <= level && level <= levels_[i].endLevel;
    // A range that waits or runs is not queued twice. One that has finished can be queued again,
    // and then the files already in place are skipped.
    if (isInRange && std::ranges::count(queue_, i) == 0) queue_.push_back(i);
  }
  tryToStart();
}

void LevelFileManager::setIsPause(bool paused) {
  isPause_ = paused;
  tryToStart();
}

void LevelFileManager::tryToStart() {
  // A refused start leaves the queue as it is, for the next call to try again.
  if (isPause_ || loader_ || queue_.empty() || !FileVersionManager::getInstance()->isComplete()) return;
  const std::vector<std::string>& ids = levels_.at(queue_.front()).resourceIdList;
  ids_.assign(ids.begin(), ids.end());
  loadNextFile();
}

void LevelFileManager::loadNextFile() {
  while (index_ && !ids_.empty()) {
    const std::string id = std::move(ids_.front());
    ids_.pop_front();
    if (startFetching(id)) return;
  }
  ValtekDebug::log("结束本次加载");
  // The head leaves only now, so that userLevelChange still finds the range in the queue while its
  // files load.
  queue_.pop_front();
  tryToStart();
}

bool LevelFileManager::startFetching(const std::string& id) {
  current_ = LoadFilesVO::byId(index_, id);
  if (!current_) {
    ValtekDebug::log("没有找到对应的文件在LoadConfig", id);
    return false;
  }
  // A file already in place is only reported to the version manager; false sends loadNextFile on
  // to the next id.
  if (checkFileExit(current_)) {
    FileVersionManager::getInstance()->updateVersion(current_);
    return false;
  }
  loader_ = rt::make<FileLoader>();
  loader_->setFrom("等级偷偷加载");
  loader_->setCallback({this, &LevelFileManager::onFileDone});
  loader_->load(*current_);
  return true;
}

void LevelFileManager::onFileDone() {
  // `loader_` must be empty before loadNextFile runs, or tryToStart would take the finished loader
  // for a busy one. The local reference keeps it alive for isStored.
  const auto loader = std::exchange(loader_, nullptr);
  loader->dispose();
  // A file that was not stored gets no new version and is not retried within this range.
  if (loader->isStored()) FileVersionManager::getInstance()->updateVersion(current_);
  loadNextFile();
}

}  // namespace kesra

#include "res/version/FilesVersionSyncManager.h"

#include <utility>

#include "engine/FZObj.h"
#include "res/util/DisplayUtil.h"
#include "res/version/FileLoader.h"
#include "res/version/FileVersionManager.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"

namespace kesra {

rt::Ref<FilesVersionSyncManager> FilesVersionSyncManager::getInstance() {
  return &rt::instance<FilesVersionSyncManager>();
}

void FilesVersionSyncManager::init(const rt::Ref<rt::Stage>& stage) {
  if (panel_) return;
  panel_ = rt::ArtLibrary::makeInstalled("SyncMC");
  blocker_ = DisplayUtil::disableStage(stage);
  DisplayUtil::centerGraph(panel_, FZObj::getInstance()->viewPort);
  stage->addChild(panel_);
}

void FilesVersionSyncManager::setLoadList(std::vector<LoadFilesVO> files) {
  if (const auto loader = std::exchange(loader_, nullptr)) loader->dispose();
  list_ = std::move(files);
  position_ = 0;
  isRunning_ = true;
  loadNext();
}

void FilesVersionSyncManager::setIsPause(bool paused) {
  isPause_ = paused;
  loadNext();
}

void FilesVersionSyncManager::loadNext() {
  if (!isRunning_ || isPause_ || loader_) return;
  if (position_ >= list_.size()) return finish();
  if (panel_) {
    const auto info = panel_->part<rt::TextBox>("infoTxt");
    info->setText(std::to_string(position_) + "/" + std::to_string(list_.size()));
  }
  loader_ = rt::make<FileLoader>();
  loader_->setFrom("进入游戏版本同步控制");
  loader_->setCallback({this, &FilesVersionSyncManager::onFileDone});
  loader_->load(list_[position_]);
}

void FilesVersionSyncManager::onFileDone() {
  const auto loader = std::exchange(loader_, nullptr);
  loader->dispose();
  if (loader->isStored()) FileVersionManager::getInstance()->updateVersion(list_.at(position_));
  ++position_;
  loadNext();
}

void FilesVersionSyncManager::finish() {
  isRunning_ = false;
  position_ = 0;
  if (const auto blocker = std::exchange(blocker_, nullptr)) blocker->detach();
  if (const auto panel = std::exchange(panel_, nullptr)) panel->detach();
  if (!callback_) return;
  callback_();
  emit(rt::Complete);
}

}  // namespace kesra

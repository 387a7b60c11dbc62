/*
 * Works through a queue of map tiles in order. The running tile stays at the front until its
 * loader answers; its key is then compared, the tile is taken off and shown, and the next one
 * starts. When none is left, the stored callback runs and the event follows.
 */
#include "res/preload/SceneLoaderManager.h"

#include "res/preload/IconImageLoader.h"
#include "res/preload/PreloadVO.h"
#include "res/preload/SWFDataLoader.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace kesra {

namespace {

rt::Ref<PreloadLoader> loaderForTile(const rt::Ref<PreloadVO>& record) {
  if (record->type == PreloadVO::kLibrary) return rt::make<SWFDataLoader>(record);
  return rt::make<IconImageLoader>(record);
}

}  // namespace

rt::Ref<SceneLoaderManager> SceneLoaderManager::getInstance() { return &rt::instance<SceneLoaderManager>(); }

void SceneLoaderManager::addPreLoad(const rt::Ref<PreloadVO>& record) {
  if (record->type != PreloadVO::kImage && record->type != PreloadVO::kLibrary) {
    throw rt::TypeError("the map tile " + record->path() + " is neither a picture nor a library");
  }
  list_.push_back(record);
  loadNext();
}

void SceneLoaderManager::reset() {
  // Nothing else would take the running tile's wait clip off the animation clock.
  if (!list_.empty()) list_.front()->removePreShow();
  list_.clear();
  isBusy_ = false;
}

void SceneLoaderManager::loadNext() {
  if (isBusy_ || list_.empty()) return;
  // Set before startLoad, which may answer at once and clear it again.
  isBusy_ = true;
  const auto record = list_.front();
  record->addPreLoadAnimation();
  const rt::Ref<PreloadLoader> loader = loaderForTile(record);
  loader->setCallback({this, &SceneLoaderManager::loaderCallback});
  loader->startLoad();
}

void SceneLoaderManager::loaderCallback(const std::string& key) {
  // After a reset the old load's key no longer matches the front, so its late answer is ignored.
  if (list_.empty() || list_.front()->key() != key) return;
  const auto record = list_.front();
  list_.pop_front();
  rt::guarded("map tile", [&] { record->gotLoadIconSuccess(); });
  // Still busy during the tile's callback, so a tile added there just joins the queue and is
  // started below.
  isBusy_ = false;
  if (!list_.empty()) return loadNext();
  callback_();
  emit(rt::Complete);
}

}  // namespace kesra

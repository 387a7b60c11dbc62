/*
 * Runs one file fetch, turns the result into content through the subclass's contentOf and
 * announces success or failure as an event.
 */
#include "res/queue/IFileItem.h"

#include "engine/utils/ValtekDebug.h"
#include "res/fetch/CoreFileLoader.h"
#include "res/request/FileInfoVO.h"
#include "runtime/core/Log.h"

namespace kesra {

void IFileItem::load() {
  // Detaches the handlers from an earlier fetcher, so that a late answer from it cannot be taken
  // for the new one's.
  stop();
  fetcher_ = rt::make<CoreFileLoader>();
  fetcher_->setLoadFileInfo(file_);
  fetcher_->on(rt::Complete, {this, &IFileItem::onFetched});
  fetcher_->on(CoreFileLoader::Progress, {this, &IFileItem::onProgress});
  fetcher_->on(CoreFileLoader::Failed, {this, &IFileItem::onFailed});
  fetcher_->load();
}

void IFileItem::stop() {
  hasLoaded_ = false;
  if (fetcher_) fetcher_->offAll(this);
}

double IFileItem::bytesLoaded() const { return fetcher_ ? fetcher_->bytesLoaded() : 0; }
double IFileItem::bytesTotal() const { return fetcher_ ? fetcher_->bytesTotal() : 0; }

void IFileItem::dispose() {
  fileData = {};
  file_.reset();
  fetcher_.reset();
}

void IFileItem::onFetched() {
  hasLoaded_ = true;
  rt::guarded("file content", [this] { fileData = contentOf(fetcher_->fileInfo()); });
  // A fetched file that yields no content counts as failed, though hasLoaded_ is already true.
  if (fileData.isNone()) {
    fetcher_->rejectContent();
    onFailed();
  } else {
    emit(NetEvent::LOAD_COMPLETE);
  }
}

void IFileItem::onFailed() {
  ValtekDebug::log("FAIL Error Loading Asset: " + url_);
  emit(NetEvent::LOAD_ERROR);
}

}  // namespace kesra

/*
 * Brings one file from the nearest source that has a sound copy and decodes it. load queues the
 * fetcher at the shared gate, which calls start; search then walks the sources, and onBytes parses
 * what it finds and runs a decoder if needed. Damage sends the search on to the next source or, at
 * the server, into a retry. complete and fail both end in finish, which tells the listeners and
 * lets the gate start the next fetcher. setLoadFileInfo must come before load.
 */
#include "res/fetch/CoreFileLoader.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "engine/utils/ValtekDebug.h"
#include "res/UiServices.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/container/ConverByteArrayToFileContent.h"
#include "res/fetch/Download.h"
#include "res/fetch/FileLoaderManager.h"
#include "res/request/FileInfoVO.h"
#include "res/storage/SharedObjectHelper.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"

namespace kesra {

void CoreFileLoader::setLoadFileInfo(const rt::Ref<FileInfoVO>& file) {
  file_ = file;
  // This key names the fetcher in the gate's running list. The memory cache and the download
  // history use pathKey instead.
  key_ = file->filePath();
  ValtekDebug::log(key_);
}

void CoreFileLoader::load() {
  const auto gate = FileLoaderManager::getInstance();
  const bool wasDownloaded = gate->history().contains(pathKey());
  // Set before the gate is asked, because the fetch can start and end inside this call.
  isUnderWay_ = true;
  gate->pushToLoadList(this);
  // A file already in the download history gets a start even at the limit. The gate starts its
  // oldest waiting fetcher, which need not be this one.
  if (gate->loadingLength() < gate->maxLength() || wasDownloaded) gate->startNext();
}

void CoreFileLoader::start() {
  errCount_ = 0;
  bytesLoaded_ = bytesTotal_ = 0;
  source_ = Source::Storage;
  if (!rt::Storage::isConfined(file_->assetPath())) return fail();
  search();
}

void CoreFileLoader::rejectContent() {
  rt::reportMissing("file", file_->originalPath());
  dropCopy();
}

void CoreFileLoader::dispose() {
  if (const auto download = std::exchange(download_, nullptr)) download->cancel();
  file_.reset();
  // The gate is told only if the fetch has not ended, so a second dispose, or one after the end,
  // starts nothing there.
  if (std::exchange(isUnderWay_, false)) FileLoaderManager::getInstance()->withdraw(this);
}

std::string CoreFileLoader::storedPath() const { return FileInfoVO::storedPath(packagedPath()); }

std::string CoreFileLoader::packagedPath() const { return std::string(FileInfoVO::kLocalRoot) + file_->assetPath(); }

std::string CoreFileLoader::pathKey() const { return file_->originalPath() + ".dat"; }

// No value means that the search goes on. A read error is logged and treated like a missing copy.
std::optional<rt::Bytes> CoreFileLoader::readCopy() const {
  try {
    if (source_ == Source::Storage) return rt::Storage::app().tryRead(storedPath());
    if (source_ == Source::Package) return rt::Storage::package().tryRead(packagedPath());
    if (!SharedObjectHelper::hasUrlFile(file_->address())) return std::nullopt;
    return SharedObjectHelper::readUrlFile(file_->address()).bytes();
  } catch (const rt::Error& error) {
    ValtekDebug::log(error.what());
    return std::nullopt;
  }
}

// Starts at the current source rather than the first, so a call after damage goes on where the
// last one stopped, and a retry goes straight to the server.
void CoreFileLoader::search() {
  for (; source_ != Source::Server; source_ = after(source_)) {
    if (const auto bytes = readCopy()) return onBytes(*bytes);
  }
  download_ = Download::start(file_->address(), {.onBytes = {this, &CoreFileLoader::onDownloaded},
                                                 .onFailure = {this, &CoreFileLoader::onDownloadFailed},
                                                 .onProgress = {this, &CoreFileLoader::onProgress}});
}

void CoreFileLoader::onProgress(double loaded, double total) {
  bytesLoaded_ = loaded;
  bytesTotal_ = total;
  emit(Progress);
}

void CoreFileLoader::onDownloaded(const rt::Bytes& bytes) {
  download_.reset();
  bytesLoaded_ = bytesTotal_ = static_cast<double>(bytes.size());
  onBytes(bytes);
}

void CoreFileLoader::onDownloadFailed() {
  download_.reset();
  ValtekDebug::log("文件不存在", key_);
  uiServices().showInfoTxt(file_->originalPath() + " 文件不存在");
  retryDownload();
}

void CoreFileLoader::onBytes(const rt::Bytes& bytes) {
  const auto record = BaseFileInfoVO::parse(bytes);
  if (!record) return onDamaged();
  // Stored before decoding; if the content then proves damaged, onDamaged removes the copy again.
  if (source_ == Source::Server) store(bytes);
  // The place in the running list is given up here, so decoding does not count towards the gate's
  // limit.
  FileLoaderManager::getInstance()->removeLoadingObjByKey(key_);
  if (record->isRaw()) return complete(record);

  const auto decoder = rt::make<ConverByteArrayToFileContent>();
  decoder->setFileHeadInfo(record);
  decoder->setCallback({this, &CoreFileLoader::onDecoded});
  decoder->load();
}

void CoreFileLoader::store(const rt::Bytes& bytes) const {
  try {
    // A copy already in storage is not overwritten; a damaged one was dropped earlier in the
    // search.
    if (!rt::Storage::app().exists(storedPath())) {
      rt::Storage::app().write(storedPath(), bytes);
      ValtekDebug::log("save file: " + storedPath());
    }
  } catch (const rt::IoError& error) {
    // A full disk costs only the next download.
    ValtekDebug::log(error.what());
  }
  if (isWebBuild()) SharedObjectHelper::writeUrlFile(file_->address(), bytes);
  FileLoaderManager::getInstance()->history().insert(pathKey());
}

void CoreFileLoader::onDecoded(const rt::Ref<ConverByteArrayToFileContent>& decoder) {
  // Taken before dispose, which clears the decoder's own reference to the record.
  const auto record = decoder->fileInfo();
  const bool isDamaged = decoder->hasFailed();
  decoder->dispose();
  // The fetch may have been given up during decoding, and the file information that the steps
  // below read is then gone.
  if (!isUnderWay_) return;
  if (isDamaged) return onDamaged();
  complete(record);
}

void CoreFileLoader::onDamaged() {
  dropCopy();
  if (source_ == Source::Server) return retryDownload();
  source_ = after(source_);
  search();
}

// Removes the storage copy and, in a web build, the cached one, whichever source was damaged. The
// package is left alone.
void CoreFileLoader::dropCopy() const {
  if (isWebBuild()) SharedObjectHelper::removeUrlFile(file_->address());
  try {
    if (rt::Storage::app().isFile(storedPath())) rt::Storage::app().remove(storedPath());
  } catch (const rt::IoError& error) {
    ValtekDebug::log(error.what());
  }
}

void CoreFileLoader::retryDownload() {
  // The count is compared before it grows: 0, 1 and 2 allow another download and 3 fails, which
  // makes four downloads at most. Damaged and failed downloads share the count.
  if (errCount_++ >= kMostRetries) return fail();
  search();
}

void CoreFileLoader::complete(const rt::Ref<BaseFileInfoVO>& record) {
  // Record and cache entry are in place before the event, so listeners can use both.
  record_ = record;
  if (file_->cache() == 1) FileLoaderManager::getInstance()->setCacheData(pathKey(), record);
  finish(rt::Complete);
}

void CoreFileLoader::fail() {
  rt::reportMissing("file", file_->originalPath());
  FileLoaderManager::getInstance()->removeLoadingObjByKey(key_);
  finish(Failed);
}

void CoreFileLoader::finish(rt::EventType<> outcome) {
  // Cleared before the event, because a listener may dispose of the fetcher; otherwise withdraw
  // would start one waiting fetcher and the line below another.
  isUnderWay_ = false;
  emit(outcome);
  FileLoaderManager::getInstance()->startNext();
}

}  // namespace kesra

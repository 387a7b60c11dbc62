#include "res/version/FileLoader.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "engine/utils/ValtekDebug.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/fetch/Download.h"
#include "res/request/ResVO.h"
#include "res/version/FileVersionManager.h"
#include "res/version/NetWorkStatusWatcher.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"

namespace kesra {

std::string FileLoader::ASSETSULR() {
  const std::string& configured = clientConfig()->assetsurl;
  return configured.empty() ? std::string(FileInfoVO::kLocalRoot) : configured;
}

void FileLoader::load(const LoadFilesVO& row) {
  row_ = row;
  isStored_ = false;
  if (row_.URL_Type != LoadFilesVO::kInStorage) return finish();
  if (row_.localPath().empty()) return onFailed();
  request();
}

void FileLoader::dispose() {
  NetWorkStatusWatcher::getInstance()->offAll(this);
  if (const auto download = std::exchange(download_, nullptr)) download->cancel();
  callback_ = {};
}

std::string FileLoader::address() const {
  const bool hasScreenFolder = row_.ScreenSize != LoadFilesVO::kForAllScreens;
  return ResVO::SERVER_URL() + (hasScreenFolder ? FileInfoVO::getScreenSize() : "") + row_.Path;
}

void FileLoader::request() {
  const auto network = NetWorkStatusWatcher::getInstance();
  if (network->needPause) return network->on(NetWorkStatusWatcher::Resumed, {this, &FileLoader::request});
  network->offAll(this);
  download_ = Download::start(
      address(), {.onBytes = {this, &FileLoader::onDownloaded}, .onFailure = {this, &FileLoader::onFailed}});
}

void FileLoader::onDownloaded(const rt::Bytes& bytes) {
  if (!BaseFileInfoVO::parse(bytes)) return onFailed();
  isStored_ =
      rt::guarded("file sync", [&] { rt::Storage::app().write(FileInfoVO::storedPath(row_.localPath()), bytes); });
  if (isStored_) FileVersionManager::getInstance()->updateFileObj(row_);
  finish();
}

void FileLoader::onFailed() {
  ValtekDebug::log(address() + "没有加载到,请检查文件");
  rt::reportMissing("file", row_.Path);
  finish();
}

void FileLoader::finish() {
  download_.reset();
  callback_(this);
  emit(rt::Complete);
}

}  // namespace kesra

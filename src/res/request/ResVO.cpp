/*
 * Builds load requests, sends them off and finds their entries again. A request comes from
 * `createResLoad`, gets a path of its own or entries through `addFile`, and leaves with `send`;
 * once it is answered, `fileByKey` and `fileOfType` lead to the loaded entries.
 */
#include "res/request/ResVO.h"

#include "data/model/ClientConfigVO.h"
#include "data/utils/ConfigVO.h"
#include "res/loading/ResCommand.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/Clock.h"
#include "runtime/mvc/Notification.h"

namespace kesra {

std::string& ResVO::ASSETS_URL() { return ConfigVO::ASSETS_URL(); }

std::string ResVO::SERVER_URL() {
  const std::string& configured = clientConfig()->updateassersturl;
  return configured.empty() ? std::string(kLocalRoot) : configured;
}

rt::Ref<FileVO> ResVO::createFile(std::string_view key, std::string_view path, int fileType) {
  return FileVO::createFileGraphVO(fileType, key, path);
}

rt::Ref<ResVO> ResVO::createResLoad(std::string_view key, Answer back, std::string_view loadingTitle, int fileId) {
  auto request = rt::make<ResVO>();
  request->loadKey = key;
  request->back = std::move(back);
  request->loadingTitle = loadingTitle;
  request->fileId = fileId;
  request->createType = 1;
  return request;
}

std::optional<LoadFilesVO> ResVO::toVersionFileVO(std::string_view path) { return ResourceVO::getFileByFilePath(path); }

std::string ResVO::toVersionFilePath(std::string_view path) { return versionQuery(toVersionFileVO(path)); }

std::string ResVO::versionQuery(const std::optional<LoadFilesVO>& row) {
  // A row with version "12" and `Catch` 1 gives "?ver=12&c=1".
  return std::string(versionStr) + (row ? row->Version + "&c=" + rt::toText(row->Catch) : rt::toText(rt::now().ms));
}

std::string ResVO::uniqueKey(std::string_view prefix) {
  // The random part keeps apart keys that are made within the same millisecond.
  return std::string(prefix) + rt::toText(rt::now().ms) + rt::toText(rt::random() * 100000);
}

rt::Ref<FileVO> ResVO::addFile(int type, std::string_view path, std::string_view key) {
  // From here on `LoaderManager` loads the list alone and ignores a path set on the request
  // itself.
  mFile = true;
  // Request and caller share the new entry, so the caller can keep the result and read its
  // `fileData` after the answer.
  return fileList.emplace_back(createFile(key.empty() ? path : key, path, type));
}

rt::Ref<FileVO> ResVO::fileByKey(std::string_view key) const {
  for (const auto& file : fileList) {
    if (file->fileKey == key) return file;
  }
  return nullptr;
}

rt::Ref<FileVO> ResVO::fileOfType(int type) const {
  for (const auto& file : fileList) {
    if (file->fileType == type) return file;
  }
  return nullptr;
}

void ResVO::send() { rt::sendNotification(ResCommand::NAME, this); }

void ResVO::dispose() {
  data = {};
  // Clears the entries themselves, so an entry that a caller still holds loses its content too.
  for (const auto& file : fileList) file->dispose();
  fileList.clear();
}

}  // namespace kesra

/*
 * Makes list entries whose address is already worked out when the caller gets them.
 */
#include "res/request/FileVO.h"

namespace kesra {

rt::Ref<FileVO> FileVO::createFileGraphVO(int fileType, std::string_view key, std::string_view path, bool isUseAssets) {
  auto file = rt::make<FileVO>();
  file->isUseAssets = isUseAssets;
  file->fileType = fileType;
  file->fileKey = key;
  // Comes after `isUseAssets`, which it reads to choose between the local folder and the server.
  file->setFilePath(path);
  return file;
}

rt::Ref<FileVO> FileVO::createSimpleFileVO(std::string_view path, int fileType, std::string_view key) {
  return createFileGraphVO(fileType, key, path);
}

void FileVO::dispose() {
  fileData = {};
  data = {};
}

}  // namespace kesra

/*
 * Collects the pictures of several requests in one map and hands them out by short key. Pictures
 * come in when the caller passes an answered request to `getResToDic`. A failed image is stored as
 * empty, so `dealwithResvo` can tell it from a key that never came.
 */
#include "res/icon/ResVOManager.h"

#include <algorithm>

namespace kesra {

rt::Ref<ResVO> ResVOManager::initIconRes(ResVO::Answer back, std::string_view name, std::string_view folder,
                                         std::string_view loadKey, std::string_view kind) {
  const std::string path = std::string(folder) + std::string(name);
  const auto request = ResVO::createResLoad(ResVO::uniqueKey(loadKey), std::move(back));
  if (kind != "img") request->addFile(FileType::kXml, path + ".xml", std::string(name) + "_xml");
  // Name "12_a" in folder "icons/" loads "icons/12_a.png" under the file key "12_a_png", stored
  // later as "12". The folder must bring its own slash.
  request->addFile(FileType::kImage, path + ".png", std::string(name) + "_png");
  request->send();
  return request;
}

void ResVOManager::getResToDic(const rt::Ref<ResVO>& request) {
  for (const auto& file : request->fileList) {
    if (file->fileType == FileType::kImage) icons_.try_emplace(shortKeyOf(file->fileKey), file->image());
  }
}

rt::Ref<rt::Bitmap> ResVOManager::dealwithResvo(const std::string& shortKey) {
  const auto found = icons_.find(shortKey);
  if (found == icons_.end()) throw rt::Error("no icon was loaded under \"" + shortKey + "\"");
  return bit = found->second;
}

void ResVOManager::addFileKeys(const rt::Value& key) {
  if (std::ranges::count(fileKeyArr, key) == 0) fileKeyArr.push_back(key);
}

void ResVOManager::clearFileKeys() {
  fileKeyArr.clear();
  inx = 0;
}

}  // namespace kesra

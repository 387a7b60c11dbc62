/*
 * Turns a caller's path into the address to fetch and gives typed views of the content that later
 * arrives in `fileData`. `setFilePath` does the main work: it completes the path, looks up its
 * version row, and derives the location, version query, cache flag and display name from that row.
 */
#include "res/request/FileInfoVO.h"

#include "data/model/ClientConfigVO.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/ValtekDebug.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "res/util/DisplayUtil.h"
#include "res/version/LevelFileManager.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"

namespace kesra {

std::string FileInfoVO::addExtensionStrToPath(std::string_view path) {
  constexpr std::string_view kMarksOfACompletePath[] = {rt::ArtLibrary::kExtension, ".dat", "config.xml"};
  for (const std::string_view mark : kMarksOfACompletePath) {
    if (rt::text::contains(path, mark)) return std::string(path);
  }
  return std::string(path) + ".dat";
}

std::string FileInfoVO::storedPath(std::string_view path) {
  return isWebBuild() ? std::string(kWebStorageFolder) + std::string(path) : std::string(path);
}

std::string FileInfoVO::getScreenSize() { return std::string(SCREENSIZEDIC) + DisplayUtil::getScreenSizeStr() + "/"; }

// For a file that exists per screen size, "ui/bag" becomes "ui/bag.dat", then
// "screensize/1136x640/ui/bag.dat", and with `isUseAssets` the location is
// "assets/screensize/1136x640/ui/bag.dat".
void FileInfoVO::setFilePath(std::string_view path) {
  originalPath_ = std::string(path);
  const std::string completed = addExtensionStrToPath(originalPath_);
  // The table is asked with the completed path but without the screen folder, because only the row
  // tells whether that folder is needed.
  const std::optional<LoadFilesVO> row = ResourceVO::getFileByFilePath(completed);

  screenSize_ = row && row->isPerScreen() ? 1 : 0;
  if (screenSize_ == 1) ValtekDebug::log(completed + "按分辨率来加载了");
  assetPath_ = screenSize_ == 1 ? getScreenSize() + completed : completed;
  filePath_ = (isUseAssets ? std::string(kLocalRoot) : LevelFileManager::getFilePrefix(row)) + assetPath_;

  // A file without a row is not kept in the memory cache, gets a query made from the time, and
  // shows under the Chinese word for "file".
  cache_ = row ? row->Catch : 0;
  ver_ = ResVO::versionQuery(row);
  fileShowName_ = row ? row->Files_Name : "文件";
}

rt::Xml FileInfoVO::xml() const { return rt::Xml::from(fileData); }
rt::Ref<rt::Bitmap> FileInfoVO::image() const { return fileData.as<rt::Bitmap>(); }
rt::Ref<TextureAtlas> FileInfoVO::atlas() const { return fileData.as<TextureAtlas>(); }
rt::Ref<rt::ArtLibrary> FileInfoVO::library() const { return fileData.as<rt::ArtLibrary>(); }
rt::Ref<ValtekGroupFileInfoVO> FileInfoVO::group() const { return fileData.as<ValtekGroupFileInfoVO>(); }

}  // namespace kesra

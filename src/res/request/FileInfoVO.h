#pragma once

#include <string>
#include <string_view>

#include "mdata/BasicVO.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Value.h"

namespace rt {
class ArtLibrary;
class Bitmap;
}  // namespace rt

namespace kesra {

class TextureAtlas;
class ValtekGroupFileInfoVO;

/// Which loader takes a file. The numbers also stand in the version-control table.
namespace FileType {
inline constexpr int kLibrary = 1;
inline constexpr int kImage = 4;
inline constexpr int kXml = 5;
/// The two data types load alike: what comes back depends on the container.
inline constexpr int kData = 7;
inline constexpr int kBundle = 11;
}  // namespace FileType

/// One file to load: the rules that turn a caller's path into a location, and the content once it is there.
class FileInfoVO : public BasicVO {
 public:
  static constexpr std::string_view SCREENSIZEDIC = "screensize/";
  /// Where local copies lie: in the package, and in the app's storage for the touch builds.
  static constexpr std::string_view kLocalRoot = "assets/";
  /// The folder of the app's storage that holds the web page's build's copies, at the paths where the touch builds
  /// keep theirs. Its servers have an asset server of their own, whose files share their paths with the touch builds'
  /// but not always their content: an install that plays servers of both keeps each one's copies apart, so that each
  /// plays its own and neither is lost to the other.
  static constexpr std::string_view kWebStorageFolder = "web/";

  /// Where the running build keeps its copy of a file of the package's `path` in the app's storage.
  static std::string storedPath(std::string_view path);

  /// Appends ".dat", unless the path holds the library extension, ".dat" or "config.xml" anywhere.
  static std::string addExtensionStrToPath(std::string_view path);
  /// The folder of the files that exist once per screen size, such as "screensize/1136x640/".
  static std::string getScreenSize();

  int fileType = 0;
  /// Reads the file from the local asset folder. Set it before the path.
  bool isUseAssets = false;
  int FlagID = -1;
  /// The content; none when the file failed. The accessors below give it typed.
  rt::Value fileData;
  /// The caller's own attachment, carried untouched.
  rt::Value data;

  /// Applies the path rules at once, with the version table as it is now.
  void setFilePath(std::string_view path);
  /// The location and path to fetch, without the version query.
  const std::string& filePath() const { return filePath_; }
  const std::string& originalPath() const { return originalPath_; }
  /// The version query.
  const std::string& ver() const { return ver_; }
  const std::string& fileShowName() const { return fileShowName_; }
  /// 1 when the decoded file is to stay in the memory cache.
  int cache() const { return cache_; }
  /// 1 when the path holds the per-screen folder.
  int screenSize() const { return screenSize_; }

  std::string address() const { return filePath_ + ver_; }
  /// The path below the asset root, with screen folder and extension.
  const std::string& assetPath() const { return assetPath_; }

  // Each is empty when the file failed or holds something else.
  rt::Xml xml() const;
  rt::Ref<rt::Bitmap> image() const;
  rt::Ref<TextureAtlas> atlas() const;
  rt::Ref<rt::ArtLibrary> library() const;
  rt::Ref<ValtekGroupFileInfoVO> group() const;

 private:
  std::string filePath_, originalPath_, assetPath_, ver_, fileShowName_;
  int cache_ = 0;
  int screenSize_ = 0;
};

}  // namespace kesra

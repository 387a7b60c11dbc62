#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

/// What a container holds. Any other single entry is data, any other group just a group.
namespace ContentType {
inline constexpr int kLibrary = 1;
inline constexpr int kPicture = 3;
inline constexpr int kImage = 4;
inline constexpr int kXml = 5;
/// A group of the atlas XML and its image.
inline constexpr int kAtlas = 21;
/// A group of the atlas XML and an art library.
inline constexpr int kLibraryAtlas = 26;
}  // namespace ContentType

/// A parsed resource container. All numbers are big-endian and of 32 bits, but for the name's 16-bit length:
///
///   "VALTEKPAK"  fileLength  fileType  fileId  name  isGroup
///   isGroup 1:   isCompress  compressType  groupType  payload
///   isGroup 2:   fileNum, then for each entry its length and a whole container
class BaseFileInfoVO : public rt::Object {
 public:
  static constexpr std::string_view FILE_HEAD_STR = "VALTEKPAK";
  static constexpr int fileHeadStrLength = 9;
  static constexpr int kSingle = 1;
  static constexpr int kGroup = 2;

  /// A file without the magic gives a raw record, whose content is the file. A damaged container is announced to the
  /// player and gives none; as a group's entry it leaves an empty place in the list. Nothing is decompressed here.
  static rt::Ref<BaseFileInfoVO> parse(const rt::Bytes& file);

  std::string fileHeadString;
  /// The number of bytes behind this field.
  int fileLength = 0;
  int fileType = 0;
  int fileId = 0;
  std::string fileName;
  int isGroup = 0;
  /// Set by the decoder: an art library, a bitmap, XML, the atlas of a nested atlas group, or bytes.
  rt::Value fileContent;

  bool isRaw() const { return fileHeadString.empty(); }
};

/// A single entry, or a raw file.
class ValtekFileInfoVO : public BaseFileInfoVO {
 public:
  // isCompress, which only images have
  static constexpr int kCompressed = 1;
  static constexpr int kEncodedImage = 2;
  // compressType; any other value is no compression
  static constexpr int kZlib = 1;
  static constexpr int kLzma = 2;
  // groupType of a compressed image; any other value is an encoded image
  static constexpr int kRawPixels = 2;

  int isCompress = 0;
  int compressType = 0;
  int groupType = 0;
  /// The payload as stored.
  rt::Bytes fileBa;

  /// The payload with its compression undone. Throws rt::CodecError.
  rt::Bytes unpackedPayload() const;
};

/// A list of nested containers.
class ValtekGroupFileInfoVO : public BaseFileInfoVO {
 public:
  int fileNum = 0;
  std::vector<rt::Ref<BaseFileInfoVO>> fileList;
};

}  // namespace kesra

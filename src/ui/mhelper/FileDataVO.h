#pragma once

#include <string>

#include "runtime/codec/Xml.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {
class Bitmap;
}

namespace kesra {

class ConvertToBitmapUtil;
class TextureAtlas;

/// One named entry of a bundle stream: a picture, or an atlas with its XML.
class FileDataVO : public rt::Object {
 public:
  static constexpr int kImage = 1, kAtlas = 2;

  const std::string& fileName() const { return fileName_; }
  /// Also sets the type and the key.
  void setFileName(std::string name);
  /// A name behind its 16-bit length, then the data. Throws when the stream is cut short.
  void parse(const rt::Bytes& stream);
  /// Decodes the data and then calls back, perhaps at once. Throws when an atlas entry is damaged.
  void load();
  void setCallback(rt::Callback<> callback) { callback_ = std::move(callback); }
  /// Made on first use; an image entry has none.
  rt::Ref<TextureAtlas> textureAtlas();
  void createTextureAtlas();
  void dispose();

  int fileType = 0;
  std::string fileKey;
  rt::Bytes fileData;
  rt::Xml xml;
  rt::Ref<rt::Bitmap> bitmap;

 private:
  void onBitmap(const rt::Ref<rt::Bitmap>& decoded);

  std::string fileName_;
  rt::Ref<TextureAtlas> textureAtlas_;
  rt::Ref<ConvertToBitmapUtil> converter_;
  rt::Callback<> callback_;
};

}  // namespace kesra

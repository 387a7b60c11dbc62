/*
 * Reads one bundle entry in two steps: parse splits the name from the raw bytes, and load unpacks
 * them and hands the picture to a converter. When the bitmap arrives, the bytes are dropped and
 * the owner is called back, so the callback must be set before load.
 */
#include "ui/mhelper/FileDataVO.h"

#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "res/container/BigEndianReader.h"
#include "res/container/ConvertToBitmapUtil.h"
#include "runtime/codec/Compression.h"
#include "runtime/core/Text.h"

namespace kesra {

void FileDataVO::setFileName(std::string name) {
  fileName_ = std::move(name);
  // The name alone decides how load reads the bytes.
  fileType = rt::text::contains(fileName_, "valtek") ? kAtlas : kImage;
  // Only the last extension is cut: "a.b.png" gives the key "a.b", and a name without a dot gives
  // an empty key.
  const std::size_t lastDot = fileName_.rfind('.');
  fileKey = lastDot == std::string::npos ? "" : fileName_.substr(0, lastDot);
}

void FileDataVO::parse(const rt::Bytes& stream) {
  BigEndianReader reader(stream);
  setFileName(reader.text());
  fileData.assign(reader.rest().begin(), reader.rest().end());
}

void FileDataVO::load() {
  BigEndianReader reader(fileData);
  rt::ByteView image = reader.rest();
  if (fileType == kAtlas) {
    // An atlas entry starts with two 32-bit lengths, followed by the deflated XML and then the
    // picture.
    const std::uint32_t xmlLength = reader.u32(), imageLength = reader.u32();
    xml = rt::Xml::parse(rt::zlib::inflate(reader.take(xmlLength)));
    image = reader.take(imageLength);
  }
  converter_ = rt::make<ConvertToBitmapUtil>();
  converter_->setCallBack({this, &FileDataVO::onBitmap});
  converter_->load(image);
}

void FileDataVO::onBitmap(const rt::Ref<rt::Bitmap>& decoded) {
  bitmap = decoded;
  fileData = {};
  callback_();
}

rt::Ref<TextureAtlas> FileDataVO::textureAtlas() {
  // Before the bitmap has arrived this yields null, and a later call tries again.
  if (!textureAtlas_) createTextureAtlas();
  return textureAtlas_;
}

void FileDataVO::createTextureAtlas() {
  if (fileType == kAtlas && bitmap) textureAtlas_ = TextureAtlas::fromFile(Texture::fromBitmapData(bitmap), xml);
}

void FileDataVO::dispose() {
  callback_ = nullptr;
  fileData = {};
}

}  // namespace kesra

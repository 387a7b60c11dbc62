/*
 * Packs an art library's description and images into one file and unpacks it again. The file is a
 * fixed head followed by an AMF3 map, and decode checks the head and the kinds of the values
 * before it builds the result.
 */
#include "runtime/art/ArtFile.h"

#include <algorithm>

#include "runtime/art/ArtSymbol.h"
#include "runtime/codec/Amf3.h"

namespace rt {
namespace {

constexpr std::string_view kArtFileHead = "KESRAART\x01";

}  // namespace

Bytes ArtFile::encode() const {
  // Called only for its checks: a faulty description throws here, before anything is encoded.
  art::readSymbols(*this);

  ValueMap imageFiles;
  for (const auto& [name, bytes] : images) imageFiles.set(name, bytes);
  Bytes file = amf3::encode(ValueMap{{"symbols", symbols.toString()}, {"images", std::move(imageFiles)}});
  file.insert(file.begin(), kArtFileHead.begin(), kArtFileHead.end());
  return file;
}

ArtFile ArtFile::decode(ByteView file) {
  // The size is compared first, because std::equal reads as many bytes as the head has. The head
  // includes the version byte, so a file of another version is refused too.
  if (file.size() < kArtFileHead.size() || !std::equal(kArtFileHead.begin(), kArtFileHead.end(), file.begin())) {
    throw CodecError("not an art library");
  }
  const Value content = amf3::decode(file.subspan(kArtFileHead.size()));
  if (!content["symbols"].isText() || !content["images"].isMap()) throw CodecError("a damaged art library");

  ArtFile result{Xml::parse(content["symbols"].text()), {}};
  for (const auto [name, image] : content["images"].map()) {
    if (!image.isBytes()) throw CodecError("a damaged art library");
    // Moved, so that a file cannot multiply one image by referring to it many times.
    result.images.emplace(name, std::move(image.bytes()));
  }
  return result;
}

}  // namespace rt

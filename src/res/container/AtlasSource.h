#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/codec/Xml.h"
#include "runtime/core/Object.h"

namespace rt {
class ArtLibrary;
class Bitmap;
}  // namespace rt

namespace kesra {

class BaseFileInfoVO;
class TextureAtlas;

/// What an atlas is made from: its XML, and either an image or an art library.
struct AtlasSource {
  /// An atlas description, or a root with one as its `TextureAtlas` child and the animation nodes as `nodes`.
  rt::Xml xml;
  rt::Ref<rt::Bitmap> image;
  rt::Ref<rt::ArtLibrary> library;

  /// The first two entries of a decoded group; none when the record is something else.
  static std::optional<AtlasSource> of(const rt::Ref<BaseFileInfoVO>& record);
  /// A new `nodes` element with copies of the children whose `key` is listed; `nodes` itself for an empty list.
  static rt::Xml getXMLFromArrayKeys(const rt::Xml& nodes, const std::vector<std::string>& keys);

  rt::Xml nodes() const { return xml.child("nodes"); }
  /// With `nodeKeys`, only those animation nodes and their pictures are kept.
  rt::Ref<TextureAtlas> makeAtlas(const std::vector<std::string>& nodeKeys = {}) const;
};

}  // namespace kesra

#pragma once

#include "ui/utils/ImgMap.h"

namespace kesra {

class TextureAtlas;

/// An ordered map of pictures, which gives their memory back when it is emptied.
class ImageMap : public ImgMap {
 public:
  void clear();
  void putAll(const ImageMap& other);

 protected:
  void onMade() override { clear(); }
};

/// The loaded atlas of one look.
struct PartnerAtlas : rt::Object {
  PartnerAtlas(int id, rt::Ref<TextureAtlas> atlas) : partnerID(id), textureAtlas(std::move(atlas)) {}

  int partnerID;
  rt::Ref<TextureAtlas> textureAtlas;
};

/// The characters' atlases by partner or image id, kept for as long as the app runs.
class MapManage : public rt::Object {
 public:
  static rt::Ref<MapManage> getInstance();

  /// Holds a `PartnerAtlas` under the id's text.
  const rt::Ref<ImageMap> PartnerMap = rt::make<ImageMap>();

  /// Empty for a look that was not loaded.
  rt::Ref<TextureAtlas> atlasOf(int partnerID) const;
  void remember(int partnerID, const rt::Ref<TextureAtlas>& atlas);
  void forget(int partnerID) { PartnerMap->remove(std::to_string(partnerID)); }
  void clear() { PartnerMap->clear(); }
};

}  // namespace kesra

/*
 * Keeps partner atlases in one shared map under the id as text, so 7 is stored as "7". ImageMap
 * runs a garbage collection after each emptying or bulk fill, and also when it is made, since
 * onMade() clears it.
 */
#include "world/scene/actor/MapManage.h"

#include "engine/textures/TextureAtlas.h"
#include "engine/utils/Utils.h"
#include "runtime/core/App.h"

namespace kesra {

void ImageMap::clear() {
  ImgMap::clear();
  Utils::garbageCollect();
}

void ImageMap::putAll(const ImageMap& other) {
  ImgMap::putAll(other);
  Utils::garbageCollect();
}

rt::Ref<MapManage> MapManage::getInstance() { return &rt::instance<MapManage>(); }

rt::Ref<TextureAtlas> MapManage::atlasOf(int partnerID) const {
  const auto entry = PartnerMap->get(std::to_string(partnerID)).as<PartnerAtlas>();
  return entry ? entry->textureAtlas : nullptr;
}

void MapManage::remember(int partnerID, const rt::Ref<TextureAtlas>& atlas) {
  PartnerMap->put(std::to_string(partnerID), rt::make<PartnerAtlas>(partnerID, atlas));
}

}  // namespace kesra

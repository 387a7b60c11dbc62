/*
 * Checks a decoded file group, takes its XML and picture data as a source, and builds texture
 * atlases from it, whole or cut down to chosen nodes.
 */
#include "res/container/AtlasSource.h"

#include <algorithm>

#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "res/container/BaseFileInfoVO.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Bitmap.h"

namespace kesra {

std::optional<AtlasSource> AtlasSource::of(const rt::Ref<BaseFileInfoVO>& record) {
  const auto group = record.as<ValtekGroupFileInfoVO>();
  // Needs both leading entries; further ones are ignored. An entry can be null when its own
  // container was malformed.
  if (!group || group->fileList.size() < 2 || !group->fileList[0] || !group->fileList[1]) return std::nullopt;
  const rt::Value& pictures = group->fileList[1]->fileContent;
  AtlasSource source{rt::Xml::from(group->fileList[0]->fileContent), pictures.as<rt::Bitmap>(),
                     pictures.as<rt::ArtLibrary>()};
  if (!source.xml || (!source.image && !source.library)) return std::nullopt;
  return source;
}

rt::Xml AtlasSource::getXMLFromArrayKeys(const rt::Xml& nodes, const std::vector<std::string>& keys) {
  if (keys.empty()) return nodes;
  const rt::Xml selected = rt::Xml::element("nodes");
  for (const rt::Xml& node : nodes.children()) {
    // Appends copies, so the source XML keeps all its nodes and can serve another selection.
    if (std::ranges::count(keys, node.attr("key")) > 0) selected.append(node.copy());
  }
  return selected;
}

rt::Ref<TextureAtlas> AtlasSource::makeAtlas(const std::vector<std::string>& nodeKeys) const {
  const rt::Ref<Texture> texture = image ? Texture::fromBitmapData(image) : nullptr;
  // Without a selection the whole XML goes in. A selection needs a `nodes` element; the atlas is
  // then made from the `TextureAtlas` part alone and given the filtered nodes.
  if (!nodes() || nodeKeys.empty()) return TextureAtlas::fromFile(texture, xml, library);
  const auto atlas = rt::make<TextureAtlas>(texture, xml.child("TextureAtlas"), library);
  atlas->setNodes(getXMLFromArrayKeys(nodes(), nodeKeys));
  return atlas;
}

}  // namespace kesra

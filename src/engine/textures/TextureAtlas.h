#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/textures/AtlasRecords.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureList.h"
#include "runtime/codec/Xml.h"

namespace rt {
class ArtLibrary;
}

namespace kesra {

class MovieClip;

/// An image cut into named textures by its XML, and the clips made of them. In symbol mode it wraps an art library
/// instead: it has no textures, and its clips show the library's symbols.
class TextureAtlas : public rt::Object {
 public:
  using Nodes = std::map<std::string, NodeVO, std::less<>>;

  /// Takes the pixels away from `texture`. With a library the texture is not used.
  explicit TextureAtlas(const rt::Ref<Texture>& texture = nullptr, const rt::Xml& atlas = {},
                        rt::Ref<rt::ArtLibrary> library = nullptr);
  /// From the root of either kind of file: a plain atlas, or `TextureAtlas` and `nodes` side by side.
  static rt::Ref<TextureAtlas> fromFile(const rt::Ref<Texture>& texture, const rt::Xml& root,
                                        rt::Ref<rt::ArtLibrary> library = nullptr);

  /// Empty for an unknown name, and for a region that `setNodes` released.
  rt::Ref<Texture> getTexture(std::string_view name);
  /// Appends the textures whose names begin with the prefix, in the order of `getNames`.
  TextureList getTextures(std::string_view prefix = {}, TextureList list = {});
  /// The prefix is tested with case; the result is sorted as text without case: run1, run10, Run2.
  std::vector<std::string> getNames(std::string_view prefix = {}, std::vector<std::string> list = {}) const;
  /// By position in the file, from 0. In a range, a released region is an empty entry.
  rt::Ref<Texture> getTextureByIndex(int position);
  TextureList getTexturesFromAndStart(int first, int count);

  /// Reads the animation nodes, and releases for good every texture that none of them uses.
  void setNodes(const rt::Xml& nodes);
  /// Replaces the table and releases nothing.
  void setNodeTable(Nodes nodes) { nodes_ = std::move(nodes); }
  /// None until nodes are set.
  const std::optional<Nodes>& nodes() const { return nodes_; }
  /// The node with exactly that name.
  std::optional<NodeVO> findNode(std::string_view name) const;
  /// Throws when the name is no node.
  TextureList getTexturesByNodeName(std::string_view name);

  /// The clip of a node or symbol, with or without the prefix "valtek_". An empty name, or one that holds "effect",
  /// gives all textures. Throws when there is no such node or symbol.
  rt::Ref<MovieClip> getMCByNodeName(std::string_view name, int rate = 36);
  /// A clip of the whole atlas.
  rt::Ref<MovieClip> mc(int rate = 24);
  rt::Ref<MovieClip> getMC(int first, int count, int rate = 12);

  /// Takes the atlas's glow from the element.
  void getFilterVO(const rt::Xml& atlas) { filterVO_ = FilterVO::parset(atlas); }
  const std::optional<FilterVO>& filterVO() const { return filterVO_; }
  double offsetX() const { return offset_.x; }
  double offsetY() const { return offset_.y; }

  /// Cuts nothing: the name finds a texture only if one with the same rectangle exists.
  void addRegion(const std::string& name, const rt::Rect& region, const std::optional<rt::Rect>& frame = {});
  void removeRegion(const std::string& name) { regions_.erase(name); }

  /// Widgets and clips made from the atlas go on showing their textures.
  void dispose();

 private:
  /// Names with the same rectangle share one texture.
  using RegionKey = std::array<double, 4>;
  struct Region {
    RegionKey key;
    std::optional<rt::Rect> frame;
  };

  void cutRegions(const rt::Ref<Texture>& sheet, const rt::Xml& atlas);
  std::vector<std::string> namesInRange(int first, int count) const;
  rt::Ref<MovieClip> makeClip(const TextureList& frames, int rate);
  rt::Ref<MovieClip> makeSymbolClip(std::string_view name, int rate);

  std::map<std::string, Region, std::less<>> regions_;
  std::map<RegionKey, rt::Ref<Texture>> textures_;
  std::vector<std::string> names_;
  std::optional<Nodes> nodes_;
  std::optional<FilterVO> filterVO_;
  rt::Ref<rt::ArtLibrary> library_;
  rt::Point offset_;
  rt::Size frameSize_;
};

}  // namespace kesra

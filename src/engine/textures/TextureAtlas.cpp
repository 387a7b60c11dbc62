/*
 * Cuts a sheet into textures by the XML and turns ranges of them into clips, or, when given an art
 * library, makes clips of its symbols. A lookup takes two steps: a name leads to a rectangle and a
 * frame, and the rectangle leads to the texture, which several names may share. A separate list
 * keeps the names in file order, and positions and animation nodes count along it. The regions
 * must be cut before the nodes are set, because setting nodes drops the textures that no node
 * reaches.
 */
#include "engine/textures/TextureAtlas.h"

#include <algorithm>
#include <set>

#include "engine/display/MovieClip.h"
#include "engine/textures/SubTexture.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"

namespace kesra {
namespace {

constexpr std::string_view kWholeLibrarySymbol = "valtek_all";

// Only A to Z are folded, to lower case, so "_" sorts before the letters. Other bytes compare as
// unsigned values, which puts UTF-8 text beyond ASCII after all of ASCII.
bool precedesIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

}  // namespace

TextureAtlas::TextureAtlas(const rt::Ref<Texture>& texture, const rt::Xml& atlas, rt::Ref<rt::ArtLibrary> library)
    : library_(std::move(library)) {
  // The frame size comes from the first child alone and is read before the mode is decided, so
  // symbol clips get it too.
  if (const auto children = atlas.children(); !children.empty()) {
    frameSize_.width = children.front().integer("frameWidth");
    frameSize_.height = children.front().integer("frameHeight");
  }
  if (!library_ && !texture) {
    rt::log("啥都没有");
    return;
  }
  offset_.x = atlas.integer("offsetX");
  offset_.y = atlas.integer("offsetY");
  // In symbol mode nothing below runs, so the texture may be null here.
  if (library_) return;

  getFilterVO(atlas);
  cutRegions(texture, atlas);
  // Must follow the cutting, which makes the subtextures from this sheet.
  texture->dispose();
}

rt::Ref<TextureAtlas> TextureAtlas::fromFile(const rt::Ref<Texture>& texture, const rt::Xml& root,
                                             rt::Ref<rt::ArtLibrary> library) {
  const rt::Xml nodes = root.child("nodes");
  // Without a "nodes" child the root itself is the atlas element, and no texture is released.
  auto atlas = rt::make<TextureAtlas>(texture, nodes ? root.child("TextureAtlas") : root, std::move(library));
  if (nodes) atlas->setNodes(nodes);
  return atlas;
}

void TextureAtlas::cutRegions(const rt::Ref<Texture>& sheet, const rt::Xml& atlas) {
  for (const rt::Xml& element : atlas.children("SubTexture")) {
    const TextureItemVO item = TextureItemVO::parse(element);
    // The region has to be entered first, since the lookup by name below throws for a missing one.
    addRegion(item.name, item.region(), item.trimFrame());
    names_.push_back(item.name);
    // The first name with a given rectangle creates the texture, and later ones find the slot
    // filled. Two names at 0, 0, 32, 32 give two regions but one texture.
    rt::Ref<Texture>& texture = textures_[regions_.at(item.name).key];
    if (!texture) texture = rt::make<SubTexture>(sheet, item.region(), item.trimFrame());
  }
}

void TextureAtlas::addRegion(const std::string& name, const rt::Rect& region, const std::optional<rt::Rect>& frame) {
  regions_[name] = {{region.x, region.y, region.width, region.height}, frame};
}

rt::Ref<Texture> TextureAtlas::getTexture(std::string_view name) {
  const auto region = regions_.find(name);
  if (region == regions_.end()) return nullptr;
  const auto found = textures_.find(region->second.key);
  if (found == textures_.end()) return nullptr;

  const rt::Ref<Texture>& texture = found->second;
  // The frame belongs to the name and not to the shared texture, so it is set anew at each
  // request.
  texture->setFrame(region->second.frame);
  texture->setFilterVO(filterVO_);
  return texture;
}

// Copies of a TextureList share their items, so a list passed in grows for the caller as well.
// Released textures are left out here, whereas a range keeps an empty entry for them.
TextureList TextureAtlas::getTextures(std::string_view prefix, TextureList list) {
  for (const std::string& name : getNames(prefix)) {
    if (auto texture = getTexture(name)) list.push_back(texture);
  }
  return list;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix, std::vector<std::string> list) const {
  for (const std::string& name : names_) {
    if (name.starts_with(prefix)) list.push_back(name);
  }
  // Names passed in by the caller are sorted along with the new ones. Names that differ only in
  // case keep their order.
  std::ranges::stable_sort(list, precedesIgnoringCase);
  return list;
}

// A position outside the file gives an empty range, and index 0 of an empty list is null.
rt::Ref<Texture> TextureAtlas::getTextureByIndex(int position) { return getTexturesFromAndStart(position, 1)[0]; }

TextureList TextureAtlas::getTexturesFromAndStart(int first, int count) {
  TextureList textures;
  for (const std::string& name : namesInRange(first, count)) textures.push_back(getTexture(name));
  return textures;
}

// Cuts the range to the names there are. With 10 names, first 8 and count 5 give positions 8 and
// 9, while first -2 and count 5 give 0 to 2. The sum is taken in 64 bits so that it cannot
// overflow, and a negative count gives an empty range because the end is never below the
// beginning.
std::vector<std::string> TextureAtlas::namesInRange(int first, int count) const {
  const auto begin = std::clamp<std::int64_t>(first, 0, std::ssize(names_));
  const auto end = std::clamp<std::int64_t>(std::int64_t{first} + count, begin, std::ssize(names_));
  return {names_.begin() + begin, names_.begin() + end};
}

void TextureAtlas::setNodes(const rt::Xml& nodes) {
  nodes_.emplace();
  // In symbol mode the table exists but stays empty.
  if (library_) return;

  // Collects rectangles rather than names, so a shared texture stays as long as one of its names
  // lies in a node's range. A node with start 3 and total 2 keeps the textures at positions 3 and
  // 4.
  std::set<RegionKey> used;
  for (const rt::Xml& element : nodes.children()) {
    const NodeVO node = NodeVO::parse(element);
    (*nodes_)[node.key] = node;
    for (const std::string& name : namesInRange(node.startFrame, node.totalFrame)) {
      if (const auto region = regions_.find(name); region != regions_.end()) used.insert(region->second.key);
    }
  }

  // Dispose comes before the erase, after which the map no longer leads to these textures. The
  // names and regions stay, so positions still count as in the file.
  for (const auto& [key, texture] : textures_) {
    if (!used.contains(key)) texture->dispose();
  }
  if (std::erase_if(textures_, [&](const auto& entry) { return !used.contains(entry.first); }) == 0) return;
  // The released pixels are freed only with the sheet.
  for (const auto& [key, texture] : textures_) texture->leaveSheet();
}

std::optional<NodeVO> TextureAtlas::findNode(std::string_view name) const {
  if (!nodes_) return std::nullopt;
  const auto found = nodes_->find(name);
  return found == nodes_->end() ? std::nullopt : std::optional(found->second);
}

TextureList TextureAtlas::getTexturesByNodeName(std::string_view name) {
  const std::optional<NodeVO> node = findNode(name);
  if (!node) {
    const std::string complaint = "错误的XML动画节点" + std::string(name);
    rt::log(complaint);
    throw rt::Error(complaint);
  }
  return getTexturesFromAndStart(node->startFrame, node->totalFrame);
}

rt::Ref<MovieClip> TextureAtlas::getMCByNodeName(std::string_view name, int rate) {
  if (library_) return makeSymbolClip(name, rate);
  // Tested before the node lookup, which would throw for a name that is no node.
  if (name.empty() || rt::text::contains(name, "effect")) return mc(rate);
  return makeClip(getTexturesByNodeName(MovieClip::nodeNameOf(name)), rate);
}

rt::Ref<MovieClip> TextureAtlas::mc(int rate) {
  // The textures come in the sorted order of their names, so run10 plays before run2; getMC plays
  // them in file order.
  return library_ ? makeSymbolClip(kWholeLibrarySymbol, rate) : makeClip(getTextures(), rate);
}

rt::Ref<MovieClip> TextureAtlas::getMC(int first, int count, int rate) {
  return makeClip(getTexturesFromAndStart(first, count), rate);
}

rt::Ref<MovieClip> TextureAtlas::makeClip(const TextureList& frames, int rate) {
  auto clip = rt::make<MovieClip>(frames, rate, this);
  clip->setOffsetX(offset_.x);
  clip->setOffsetY(offset_.y);
  clip->setFrameRec(frameSize_.width, frameSize_.height);
  return clip;
}

rt::Ref<MovieClip> TextureAtlas::makeSymbolClip(std::string_view name, int rate) {
  // The clip has no textures of its own, but going through makeClip gives it the atlas's offset
  // and frame size.
  auto clip = makeClip({}, rate);
  clip->setOriginalMovieClip(library_, name, rate);
  return clip;
}

// Only drops the atlas's references and does not dispose the textures, since clips and widgets may
// still hold them.
void TextureAtlas::dispose() {
  nodes_.reset();
  library_.reset();
  names_.clear();
  regions_.clear();
  textures_.clear();
}

}  // namespace kesra

/*
 * Packs the frames of an animation into one picture and writes the XML that tells where each lies.
 * Regions are collected first, then optionally trimmed, then arranged; the description and the
 * picture are both read from the finished regions, so they agree only if nothing is added or
 * trimmed after arranging. The easel passes through all of this and keeps each raster under its
 * SVG text, so drawing a frame again for the picture costs no second rendering.
 */
#include "sandbox/packer/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace sandbox {
namespace {

void describeActions(const Art& art, pugi::xml_node nodes) {
  for (const Action& action : art.actions) {
    pugi::xml_node node = nodes.append_child("node");
    node.append_attribute("key") = action.key.c_str();
    node.append_attribute("from") = action.from;
    node.append_attribute("to") = action.to;
    if (!action.hitFrames.empty()) node.append_attribute("blood") = action.hitFrames.c_str();
  }
}

}  // namespace

const Raster& Easel::draw(const Frame& frame) {
  // The lambda returns a pointer because blaming() returns by value, and a reference would be
  // copied into a new Raster. The pointer stays good while the easel lives, since a std::map never
  // moves its elements.
  return *blaming(frame.drawing.place, [&] {
    std::string svg = studio_.svg(frame);
    auto found = drawn_.find(svg);
    if (found == drawn_.end()) found = drawn_.emplace(svg, Raster::fromSvg(svg, frame.width(), frame.height())).first;
    return &found->second;
  });
}

void Atlas::add(const std::string& name, const Art& art) {
  for (const Frame& frame : art.frames) {
    regions_.push_back({name + frame.suffix, frame, {0, 0, frame.width(), frame.height()}});
  }
}

void Atlas::trim(Easel& easel) {
  trimmed_ = true;
  for (Region& region : regions_) region.kept = easel.draw(region.frame).visibleArea();
}

void Atlas::arrange() {
  // Sorts indices rather than regions, so the frames keep the order in which they were added.
  std::vector<size_t> tallestFirst(regions_.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return regions_[i].kept.height; });

  double area = 0;
  for (const Region& region : regions_) {
    area += region.kept.width * region.kept.height;
    // Wide enough for the widest region, and about square otherwise: four 10x10 regions have an
    // area of 400, so the width is 20.
    width_ = std::max({width_, region.kept.width, int(std::sqrt(area))});
  }

  std::map<std::pair<const Drawing*, Variables>, std::pair<int, int>> places;
  int x = 0, shelfTop = 0;
  height_ = 1;
  for (size_t i : tallestFirst) {
    Region& region = regions_[i];
    const auto [place, isNew] = places.try_emplace({&region.frame.drawing, region.frame.variables});
    if (isNew) {
      // Starts a new shelf below everything placed so far. With four distinct 10x10 regions and a
      // width of 20, the third would end at 30, so it goes to (0, 10). A region at x = 0 always
      // fits, as width_ is no less than any region's width.
      if (x + region.kept.width > width_) std::tie(x, shelfTop) = std::pair(0, height_);
      place->second = {x, shelfTop};
      x += region.kept.width;
      height_ = std::max(height_, shelfTop + region.kept.height);
    }
    std::tie(region.x, region.y) = place->second;
  }
}

std::vector<Frame> Atlas::frames() const {
  std::vector<Frame> frames;
  for (const Region& region : regions_) frames.push_back(region.frame);
  return frames;
}

void Atlas::describe(pugi::xml_node element) const {
  for (const Region& region : regions_) {
    pugi::xml_node node = element.append_child("SubTexture");
    node.append_attribute("name") = region.name.c_str();
    node.append_attribute("x") = region.x;
    node.append_attribute("y") = region.y;
    node.append_attribute("width") = region.kept.width;
    node.append_attribute("height") = region.kept.height;
    if (!trimmed_) continue;
    // Negative, because it places the full frame relative to the kept piece: a piece that began 5
    // pixels in gets frameX -5.
    node.append_attribute("frameX") = -region.kept.x;
    node.append_attribute("frameY") = -region.kept.y;
    node.append_attribute("frameWidth") = region.frame.width();
    node.append_attribute("frameHeight") = region.frame.height();
  }
}

std::string Atlas::png(Easel& easel) const {
  Raster picture(width_, height_);
  for (const Region& region : regions_) picture.paste(easel.draw(region.frame), region.kept, region.x, region.y);
  return picture.png();
}

Clip Clip::of(const Art& art, const std::string& name, Easel& easel) {
  const bool hasActions = !art.actions.empty();
  Atlas atlas;
  atlas.add(name, art);
  // Plain clips keep their borders: windows measure and centre them.
  if (hasActions) atlas.trim(easel);
  atlas.arrange();

  pugi::xml_document document;
  pugi::xml_node root = hasActions ? document.append_child("animation") : document.root();
  pugi::xml_node element = root.append_child("TextureAtlas");
  // The first frame's offsets serve the whole clip, so the art must have at least one frame.
  element.append_attribute("offsetX") = art.frames.front().pixels("offsetX");
  element.append_attribute("offsetY") = art.frames.front().pixels("offsetY");
  atlas.describe(element);
  if (hasActions) describeActions(art, root.append_child("nodes"));
  return {toText(document), atlas.png(easel)};
}

std::string toText(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

}  // namespace sandbox

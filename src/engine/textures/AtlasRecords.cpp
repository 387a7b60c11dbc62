/*
 * Reads atlas elements into plain records: regions with an optional trim frame, and animation runs
 * whose start is shifted to count from 0.
 */
#include "engine/textures/AtlasRecords.h"

#include "runtime/codec/Xml.h"
#include "runtime/core/Text.h"

namespace kesra {
namespace {

// Taking doubles lets the callers pass int fields, which braces would reject as narrowing.
rt::Rect rectOf(double x, double y, double width, double height) { return {x, y, width, height}; }

}  // namespace

TextureItemVO TextureItemVO::parse(const rt::Xml& element) {
  return {.name = element.attr("name"),
          .x = element.integer("x"),
          .y = element.integer("y"),
          .width = element.integer("width"),
          .height = element.integer("height"),
          .frameX = element.integer("frameX"),
          .frameY = element.integer("frameY"),
          .frameWidth = element.integer("frameWidth"),
          .frameHeight = element.integer("frameHeight")};
}

rt::Rect TextureItemVO::region() const { return rectOf(x, y, width, height); }

std::optional<rt::Rect> TextureItemVO::trimFrame() const {
  if (frameWidth <= 0 || frameHeight <= 0) return std::nullopt;
  return rectOf(frameX, frameY, frameWidth, frameHeight);
}

NodeVO NodeVO::parse(const rt::Xml& element) {
  const int from = element.integer("from");
  return {.key = element.attr("key"),
          .startFrame = from - 1,
          .totalFrame = element.integer("to") - from,
          .bloodFrame = rt::text::split(element.attr("blood"), ",")};
}

}  // namespace kesra

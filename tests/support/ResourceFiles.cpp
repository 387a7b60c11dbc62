/*
 * Builds resource containers in layers: a payload is made, deflated where the form says so, and
 * wrapped in a head that carries its lengths. All containers share one head writer, and single and
 * grouped ones differ in the words that follow it. The whole containers at the end are put
 * together from these parts, so a change to the head reaches all of them.
 */
#include "support/ResourceFiles.h"

#include <fmt/core.h>

#include "runtime/codec/Compression.h"
#include "runtime/codec/ImageCodec.h"
#include "runtime/core/Value.h"

namespace kesra::test::files {

namespace {

std::string containerOf(int fileType, std::string_view name, int isGroup, const std::string& rest) {
  // The name's length takes two bytes, the low half of the word: 5 gives 00 05. A name must
  // therefore stay below 65,536 bytes.
  const std::string body =
      u32(fileType) + u32(0) + u32(name.size()).substr(2) + std::string(name) + u32(isGroup) + rest;
  // The length counts the body alone, without the mark or the length word itself.
  return "VALTEKPAK" + u32(body.size()) + body;
}

}  // namespace

std::string u32(std::uint32_t number) {
  // The high byte comes first: 258 gives 00 00 01 02.
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

std::string single(int fileType, std::string_view payload, Form form, std::string_view name) {
  return containerOf(fileType, name, 1,
                     u32(form.isCompress) + u32(form.compressType) + u32(form.groupType) + std::string(payload));
}

std::string group(int fileType, const std::vector<std::string>& entries, std::string_view name) {
  std::string rest = u32(entries.size());
  // Each entry is a complete container of its own, with its size in front.
  for (const std::string& entry : entries) rest += u32(entry.size()) + entry;
  return containerOf(fileType, name, 2, rest);
}

std::string deflated(std::string_view plain) { return std::string(rt::asText(rt::zlib::deflate(rt::toBytes(plain)))); }

std::string png(int width, int height, std::uint32_t rgb) {
  const rt::Pixels pixels{width, height, std::vector<std::uint32_t>(width * height, 0xFF000000 | rgb)};
  return std::string(rt::asText(rt::encodePng(pixels)));
}

std::string rawPixels(int width, int height, std::uint32_t rgb) {
  std::string pixels = u32(width) + u32(height) + '\1';
  for (int i = 0; i < width * height; ++i) pixels += u32(0xFF000000 | rgb);
  return pixels;
}

std::string xml(std::string_view text) { return single(5, deflated(text), {.compressType = 1}); }

std::string image(int width, int height, std::uint32_t rgb) {
  return single(4, deflated(rawPixels(width, height, rgb)), {1, 1, 2});
}

std::string encodedImage(int width, int height, std::uint32_t rgb) {
  return single(4, png(width, height, rgb), {.isCompress = 2});
}

std::string bundle(int frames, std::string_view nodes) {
  std::string atlas = "<TextureAtlas>";
  for (int i = 0; i < frames; ++i) {
    // The frames stand in one row, so frame 2 is "f002" at x 16. The picture made below is
    // `frames` * 8 wide to hold them all.
    atlas += fmt::format(R"(<SubTexture name="f{:03}" x="{}" y="0" width="8" height="8"/>)", i, i * 8);
  }
  atlas += "</TextureAtlas>";
  if (!nodes.empty()) atlas = fmt::format("<root>{}<nodes>{}</nodes></root>", atlas, nodes);
  return group(21, {xml(atlas), image(frames * 8, 8)});
}

}  // namespace kesra::test::files

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The bytes of resource containers, as texts that `TempFolder::write` takes.
namespace kesra::test::files {

std::string u32(std::uint32_t number);

/// The three words between a single entry's head and its payload.
struct Form {
  int isCompress = 0, compressType = 0, groupType = 0;
};
std::string single(int fileType, std::string_view payload, Form form = {}, std::string_view name = {});
std::string group(int fileType, const std::vector<std::string>& entries, std::string_view name = {});

std::string deflated(std::string_view plain);
/// A PNG file, and raw pixels with their head; both of one opaque colour.
std::string png(int width, int height, std::uint32_t rgb = 0xFF0000);
std::string rawPixels(int width, int height, std::uint32_t rgb = 0xFF0000);

// Whole containers. Only `encodedImage` is decoded in a later turn.
std::string xml(std::string_view text);
std::string image(int width, int height, std::uint32_t rgb = 0xFF0000);
std::string encodedImage(int width, int height, std::uint32_t rgb = 0xFF0000);
/// An animation bundle of `frames` pictures of 8 x 8, with these `node` elements if any.
std::string bundle(int frames, std::string_view nodes = {});

}  // namespace kesra::test::files

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/text/TextFormat.h"

namespace rt {
struct ArtFile;
}

/// The symbols of an art library, read and checked. ArtFile.h describes their fields.
namespace rt::art {

inline constexpr int kMostFrames = 10000;
inline constexpr int kDeepestNesting = 32;
/// How many nodes one instance may consist of, those of nested symbols included.
inline constexpr int kMostNodes = 10000;

struct Pose {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct Key {
  int frame = 1;
  Pose pose;
};

struct PicturePart {
  std::string image;
  std::optional<double> width, height;
};

struct BoxPart {
  Size size;
  std::uint32_t color = 0;
  double opacity = 1;
};

struct TextPart {
  Size size;
  std::string value;
  TextFormat format;
  std::optional<std::uint32_t> outline;
  bool multiline = false, input = false, html = false;
};

struct InstancePart {
  std::string symbol;
};

struct Part {
  std::string name;
  std::variant<PicturePart, BoxPart, TextPart, InstancePart> content;
  int from = 1, to = 1;
  bool hidden = false;
  /// Never empty; a part that stands still has one.
  std::vector<Key> keys;

  bool isIn(int frame) const { return frame >= from && frame <= to; }
  Pose poseAt(int frame) const;
};

struct Symbol {
  bool isButton = false;
  bool stopped = false;
  int frames = 1;
  std::vector<Part> parts;
};

using Symbols = std::map<std::string, Symbol, std::less<>>;

/// Throws CodecError unless every image and symbol referred to exists and every symbol lies within the bounds above.
Symbols readSymbols(const ArtFile& file);

}  // namespace rt::art

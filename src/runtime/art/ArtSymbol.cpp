/*
 * Turns the XML tree of an art library into a map of symbols and works out the pose of a part at a
 * given frame. readSymbols checks the images, has readSymbol build each symbol with its parts and
 * keys, and last runs NestingCheck over the finished map. Any error throws, so a faulty library
 * yields no symbols at all. poseAt relies on the key order that readKeys enforces.
 */
#include "runtime/art/ArtSymbol.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "runtime/art/ArtFile.h"
#include "runtime/codec/ImageCodec.h"

namespace rt::art {
namespace {

constexpr int kButtonFrames = 3;
constexpr double kLargestNumber = 1e5;

// readPose and poseAt both walk this table, so a field of Pose left out here would be neither read
// nor blended.
constexpr std::pair<std::string_view, double Pose::*> kPoseFields[] = {
    {"x", &Pose::x},           {"y", &Pose::y},         {"scaleX", &Pose::scaleX},
    {"scaleY", &Pose::scaleY}, {"alpha", &Pose::alpha}, {"rotation", &Pose::rotation}};

[[noreturn]] void refuse(const Xml& element, std::string_view reason) {
  throw CodecError(fmt::format("art library, line {}, <{}>: {}", element.line(), element.name(), reason));
}

std::optional<double> readNumber(const Xml& element, std::string_view attribute) {
  if (!element.has(attribute)) return std::nullopt;
  const double value = element.number(attribute);
  // Negated so that NaN, which compares false with everything, is refused along with numbers
  // beyond the bound.
  if (!(std::abs(value) <= kLargestNumber)) refuse(element, fmt::format("{} is no usable number", attribute));
  return value;
}

std::optional<std::uint32_t> readColor(const Xml& element, std::string_view attribute) {
  if (!element.has(attribute)) return std::nullopt;
  return static_cast<std::uint32_t>(element.integer(attribute));
}

// An absent attribute counts as `absent` and is checked like any other, so passing a value below
// `first` makes the attribute mandatory.
int readFrame(const Xml& element, std::string_view attribute, int absent, int first, int last) {
  const int frame = element.integer(attribute, absent);
  if (frame < first || frame > last) refuse(element, fmt::format("{} lies outside {} to {}", attribute, first, last));
  return frame;
}

Size readSize(const Xml& element) {
  return {readNumber(element, "w").value_or(0), readNumber(element, "h").value_or(0)};
}

Pose readPose(const Xml& element, Pose pose) {
  for (const auto& [attribute, field] : kPoseFields) pose.*field = readNumber(element, attribute).value_or(pose.*field);
  return pose;
}

// Key frames strictly rise: each must lie after the one before, and the running key starts at 0 so
// that the first may be at 1. A key without a frame reads as 0 and is refused. Poses build on one
// another: with x=5 on the part, a key with y=2 and then one with x=9, the last pose has x=9 and
// y=2.
std::vector<Key> readKeys(const Xml& element, int frames) {
  Key key{0, readPose(element, {})};
  std::vector<Key> keys;
  for (const Xml& child : element.children("key")) {
    key = {readFrame(child, "frame", 0, key.frame + 1, frames), readPose(child, key.pose)};
    keys.push_back(key);
  }
  if (keys.empty()) keys.push_back({1, key.pose});
  return keys;
}

TextPart readText(const Xml& element) {
  TextFormat format{.size = readNumber(element, "size"),
                    .color = readColor(element, "color"),
                    .bold = element.flag("bold"),
                    .leading = readNumber(element, "leading")};
  if (element.has("font")) format.font = element.attr("font");
  if (element.attr("align") == "center") format.align = TextAlign::Center;
  if (element.attr("align") == "right") format.align = TextAlign::Right;
  return {.size = readSize(element),
          .value = element.attr("value"),
          .format = format,
          .outline = readColor(element, "outline"),
          .multiline = element.flag("multiline"),
          .input = element.flag("input"),
          .html = element.flag("html")};
}

PicturePart readPicture(const Xml& element, const ArtFile& file) {
  const std::string& image = element.attr("image");
  if (!file.images.contains(image)) refuse(element, "there is no image " + image);
  return {image, readNumber(element, "w"), readNumber(element, "h")};
}

decltype(Part::content) readContent(const Xml& element, const ArtFile& file) {
  if (element.name() == "picture") return readPicture(element, file);
  if (element.name() == "text") return readText(element);
  // Whether the symbol exists is left to NestingCheck, as it may be defined further down the
  // library.
  if (element.name() == "instance") return InstancePart{element.attr("symbol")};
  if (element.name() != "box") refuse(element, "no kind of part");
  return BoxPart{readSize(element), readColor(element, "color").value_or(0),
                 readNumber(element, "opacity").value_or(1)};
}

Symbol readSymbol(const Xml& element, const ArtFile& file) {
  Symbol symbol;
  symbol.isButton = element.name() == "button";
  if (!symbol.isButton && element.name() != "clip") refuse(element, "no kind of symbol");
  symbol.stopped = symbol.isButton || element.flag("stopped");
  symbol.frames = symbol.isButton ? kButtonFrames : readFrame(element, "frames", 1, 1, kMostFrames);
  for (const Xml& child : element.children()) {
    const int from = readFrame(child, "from", 1, 1, symbol.frames);
    symbol.parts.push_back({.name = child.attr("name"),
                            .content = readContent(child, file),
                            .from = from,
                            .to = readFrame(child, "to", symbol.frames, from, symbol.frames),
                            .hidden = child.flag("hidden"),
                            .keys = readKeys(child, symbol.frames)});
  }
  return symbol;
}

/// Refuses symbols that are missing, contain themselves, or unfold into too many nodes.
class NestingCheck {
 public:
  explicit NestingCheck(const Symbols& symbols) : symbols_(symbols) {}

  void run() {
    for (const auto& entry : symbols_) measure(entry.first, 1);
  }

 private:
  struct Extent {
    int nodes = 1;
    int depth = 1;
  };

  // Counts the symbol itself and everything below it, measuring each symbol once. A symbol with
  // three boxes has 4 nodes and depth 1; one holding two instances of it has 1 + 4 + 4 = 9 nodes
  // and depth 2.
  Extent measure(const std::string& name, int level) {
    if (const auto known = measured_.find(name); known != measured_.end()) return known->second;
    const auto symbol = symbols_.find(name);
    if (symbol == symbols_.end()) throw CodecError("art library: there is no symbol " + name);
    // A symbol enters measured_ only when it is finished, so one that contains itself is never
    // found there and runs into this bound.
    if (level > kDeepestNesting) throw CodecError("art library: " + name + " is nested too deeply");

    Extent extent;
    for (const Part& part : symbol->second.parts) {
      const auto* instance = std::get_if<InstancePart>(&part.content);
      const Extent inner = instance ? measure(instance->symbol, level + 1) : Extent{1, 0};
      extent = {extent.nodes + inner.nodes, std::max(extent.depth, inner.depth + 1)};
      // Checking after each part keeps the sums well within int. The depth is needed besides
      // `level` because a symbol already measured is not descended into again.
      if (extent.nodes > kMostNodes || extent.depth > kDeepestNesting) {
        throw CodecError("art library: " + name + " is too large");
      }
    }
    return measured_[name] = extent;
  }

  const Symbols& symbols_;
  std::map<std::string, Extent> measured_;
};

}  // namespace

// Finds the first key after `frame` and blends towards it from the key before. Outside the keys
// the nearest one holds unchanged. With keys at 1 and 11 and x going from 0 to 100, frame 4 has a
// share of 3/10 and x = 30. The divisor is at least 1 because key frames strictly rise.
Pose Part::poseAt(int frame) const {
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return next->pose;
  const Key& previous = *(next - 1);
  if (next == keys.end()) return previous.pose;

  const double share = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
  Pose pose;
  for (const auto& [attribute, field] : kPoseFields) {
    pose.*field = std::lerp(previous.pose.*field, next->pose.*field, share);
  }
  return pose;
}

Symbols readSymbols(const ArtFile& file) {
  if (file.symbols.name() != "library") refuse(file.symbols, "the root must be <library>");
  for (const auto& [name, bytes] : file.images) {
    if (!isImage(bytes)) throw CodecError("art library: " + name + " is no image");
  }

  Symbols symbols;
  for (const Xml& element : file.symbols.children()) {
    const std::string& name = element.attr("name");
    if (name.empty() || symbols.contains(name)) refuse(element, "a symbol needs a name of its own");
    symbols.emplace(name, readSymbol(element, file));
  }
  NestingCheck(symbols).run();
  return symbols;
}

}  // namespace rt::art

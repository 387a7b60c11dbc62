/*
 * Builds rows of digit images and converts numbers between text forms. Both ways of drawing a
 * number share one layout routine and differ only in where a digit's texture comes from: the
 * shared atlas or a list handed in by the caller. The atlas is app-wide, so it has to be set
 * before digits are drawn by prefix.
 */
#include "ui/utils/NumHelper.h"

#include <charconv>

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/codec/Digest.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"

namespace kesra::NumHelper {
namespace {

constexpr int kLargestDrawnNumber = 100000;

struct DigitAtlas {
  rt::Ref<TextureAtlas> atlas;
};

rt::Ref<Texture> digitTexture(std::string_view prefix, char digit) {
  const std::string name = std::string(prefix) + '0' + digit;
  const auto& atlas = rt::instance<DigitAtlas>().atlas;
  rt::Ref<Texture> texture = atlas ? atlas->getTexture(name) : nullptr;
  // A missing atlas and a missing texture are both reported here, and null is returned, so the row
  // is still built.
  if (!texture) rt::reportMissing("texture", name);
  return texture;
}

/// A number drawn as its digits' pictures, which reads as the number does.
class DigitRow final : public Graph {
 public:
  explicit DigitRow(int number) : number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Position follows the index in the text, sign included: -42 with a gap of 10 puts 4 at x 10 and 2
// at x 20. The row remembers its number, which numberDrawnBy later reads back.
template <typename TextureOf>
rt::Ref<Graph> drawDigits(int number, double gap, TextureOf textureOf) {
  if (number > kLargestDrawnNumber) throw rt::RangeError("数字已经超过十万了");
  const auto digits = rt::make<DigitRow>(number);
  const std::string text = std::to_string(number);
  for (std::size_t i = number < 0 ? 1 : 0; i < text.size(); ++i) {
    const auto image = rt::make<Image>(textureOf(text[i]));
    image->setX(static_cast<double>(i) * gap);
    digits->addChild(image);
  }
  return digits;
}

}  // namespace

void init(const rt::Xml& atlas, const rt::Ref<rt::Picture>& bitmap) {
  initTextureAtlas(rt::make<TextureAtlas>(Texture::fromBitmap(bitmap), atlas));
}

void initTextureAtlas(const rt::Ref<TextureAtlas>& atlas) { rt::instance<DigitAtlas>().atlas = atlas; }

rt::Ref<Graph> getNum(int number, std::string_view prefix, double gap) {
  return drawDigits(number, gap, [prefix](char digit) { return digitTexture(prefix, digit); });
}

rt::Ref<Graph> getNum(int number, const TextureList& digits, double gap) {
  return drawDigits(number, gap, [&digits](char digit) {
    rt::Ref<Texture> texture = digits[digit - '0'];
    if (!texture) rt::reportMissing("texture", std::string("digit ") + digit);
    return texture;
  });
}

std::optional<int> numberDrawnBy(const rt::Node& node) {
  if (const auto* row = dynamic_cast<const DigitRow*>(&node)) return row->number();
  return std::nullopt;
}

std::string fixZero(double number) { return (number < 10 ? "0" : "") + rt::toText(number); }

std::string systemChange(std::string_view text, int radix, int targetRadix) {
  for (const int base : {radix, targetRadix}) {
    if (base < 2 || base > 36) throw rt::RangeError("no such radix: " + std::to_string(base));
  }
  text = rt::text::trimmed(text);
  // from_chars knows no "0x" prefix: it would read the 0 and stop at the x. With the prefix gone,
  // "0x1F" becomes 31, or "11111" in radix 2.
  if (radix == 16 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
  long long number = 0;
  // Text after the leading digits is ignored. A number too large for long long also ends as "NaN".
  if (std::from_chars(text.data(), text.data() + text.size(), number, radix).ec != std::errc()) return "NaN";
  // Radix 2 needs the most room: 64 digits and a sign.
  char digits[66];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number, targetRadix).ptr};
}

std::string numberToString(std::int64_t id1, int id2, int id3) {
  return rt::toHex(rt::toBytes(std::to_string(id1) + "_" + std::to_string(id2) + "_" + std::to_string(id3)));
}

int stringToInt(std::string_view digit) {
  // The length test matters because find looks for substrings: "ab" would otherwise be found at
  // 10.
  const auto value = digit.size() == 1 ? std::string_view("0123456789abcdef").find(digit) : std::string_view::npos;
  return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

}  // namespace kesra::NumHelper

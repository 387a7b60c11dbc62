#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class Node;
class Picture;
class Xml;
}  // namespace rt

namespace kesra {

class Graph;
class TextureAtlas;
class TextureList;

/// Numbers as digit images, and as texts in other forms.
namespace NumHelper {

/// Both set the atlas that the digit images come from.
void init(const rt::Xml& atlas, const rt::Ref<rt::Picture>& bitmap);
void initTextureAtlas(const rt::Ref<TextureAtlas>& atlas);

/// One image per digit, `gap` apart; the texture of 5 is `prefix` + "05". A minus sign leaves its place empty.
/// Throws above 100000.
rt::Ref<Graph> getNum(int number, std::string_view prefix = "lvnumber", double gap = 10);
/// The same, in a window's own digit pictures, texture n drawing the digit n: a window whose digits are spaced for
/// the large screen takes that screen's pictures from its layout, which the shared atlas keeps in one size.
rt::Ref<Graph> getNum(int number, const TextureList& digits, double gap);
/// The number that a row of digit images from `getNum` shows; none for any other node.
std::optional<int> numberDrawnBy(const rt::Node& node);

/// With a leading "0" below 10.
std::string fixZero(double number);
/// The leading digits of the text in another radix (2 to 36), in lowercase; "NaN" when there are none.
std::string systemChange(std::string_view text, int radix, int targetRadix);
/// "id1_id2_id3" as two hexadecimal digits a character, as replay links carry it.
std::string numberToString(std::int64_t id1, int id2, int id3);
/// One lowercase hexadecimal digit; anything else gives 0.
int stringToInt(std::string_view digit);

}  // namespace NumHelper
}  // namespace kesra

/*
 * Fills in the attributes that a layout item leaves out. An attribute already present is kept, so
 * whatever is set first wins: the author's own values, then the defaults of the item's type, then
 * those of its text style. Separate steps add the stretchable grid of a texture and turn a bar's
 * size into arguments for its art.
 */
#include "sandbox/packer/LayoutItems.h"

#include <algorithm>

#include "sandbox/packer/XmlSource.h"

namespace sandbox {
namespace {

using Defaults = std::vector<std::pair<const char*, std::string>>;

const std::string kOutline = "0x2A1508,1,3,3,8";

const std::map<std::string, Defaults> kTextStyles = {
    {"ink", {{"tc", "0x4A2C12"}}},
    {"light", {{"tc", "0xFFF3D0"}, {"gblur", "1"}, {"gblurvalue", kOutline}}},
    {"gold", {{"tc", "0xFFD84A"}, {"b", "1"}, {"gblur", "1"}, {"gblurvalue", kOutline}}},
};

// A style named here is itself only a default, and completeStyle() expands it later.
const std::map<std::string, Defaults> kTypeDefaults = {
    {"text", {{"style", "ink"}, {"fs", "18"}, {"w", "200"}, {"align", "l"}}},
    {"btn", {{"style", "light"}, {"fs", "15"}, {"b", "1"}, {"align", "c"}, {"statelist", "0,1,2,3"}}},
    {"tbtn", {{"style", "light"}, {"fs", "17"}, {"b", "1"}, {"align", "c"}, {"statelist", "0,1,2,3,4"}}},
    {"pgb", {{"hasbg", "1"}, {"startx", "3"}, {"starty", "3"}}},
};

const std::map<std::string, std::string> kDefaultArt = {{"btn", "button"}, {"tbtn", "tab"}, {"pgb", "bar"}};

void setDefaults(pugi::xml_node item, const Defaults& defaults) {
  for (const auto& [name, value] : defaults) setDefault(item, name, value);
}

/// One x serves a whole column of copies, and one y a whole row.
void completePositions(pugi::xml_node item) {
  setDefaults(item, {{"x", "0"}, {"y", "0"}});
  const auto countOf = [&](const char* axis) { return split(item.attribute(axis).value(), ',').size(); };
  // The longer list sets the number of copies: x="10,60" with y="5" makes y "5,5". Lists of 3 and
  // 2 are refused, since neither can be repeated to match.
  const size_t copies = std::max(countOf("x"), countOf("y"));
  for (const char* axis : {"x", "y"}) {
    if (countOf(axis) == copies) continue;
    if (countOf(axis) != 1) throw std::runtime_error("x and y list different numbers of copies");
    const std::string one = item.attribute(axis).value();
    std::string all = one;
    for (size_t i = 1; i < copies; ++i) all += "," + one;
    item.attribute(axis) = all.c_str();
  }
}

void completeStyle(pugi::xml_node item) {
  const pugi::xml_attribute name = item.attribute("style");
  if (!name) return;
  const auto style = kTextStyles.find(name.value());
  if (style == kTextStyles.end()) throw std::runtime_error("the styles are ink, light and gold");
  setDefaults(item, style->second);
  // The style has been spelled out as plain attributes by now, so its name does not stay in the
  // item.
  item.remove_attribute(name);
}

}  // namespace

void completeItem(pugi::xml_node item) {
  if (item.type() != pugi::node_element) throw std::runtime_error("stray text among the items");
  // The element's name serves as its type unless it has a `t` of its own; the tables below are
  // looked up by that type.
  setDefault(item, "t", item.name());
  const std::string type = item.attribute("t").value();
  completePositions(item);
  if (kTypeDefaults.contains(type)) setDefaults(item, kTypeDefaults.at(type));
  // An item that already has an `n` gets no default art.
  if (kDefaultArt.contains(type) && !item.attribute("n")) setDefault(item, "art", kDefaultArt.at(type));
  // Must follow the type defaults, which supply a missing `fs`: the default 18 gives 18 * 4 / 3 +
  // 4 = 28.
  if (type == "text") setDefault(item, "h", std::to_string(item.attribute("fs").as_int() * 4 / 3 + 4));
  // Comes last, so a type's own defaults outrank those of the style.
  completeStyle(item);
}

void completeGrid(pugi::xml_node item, int textureWidth, int textureHeight) {
  constexpr int kWidestBorder = 20;
  // A border takes at most a third of the texture, so the middle never vanishes. A 90x30 texture
  // gets borders of 20 and 10, which leaves a middle of 50 by 10.
  const int left = std::min(kWidestBorder, textureWidth / 3), top = std::min(kWidestBorder, textureHeight / 3);
  setDefaults(item, {{"sx", std::to_string(left)},
                     {"sy", std::to_string(top)},
                     {"sw", std::to_string(textureWidth - 2 * left)},
                     {"sh", std::to_string(textureHeight - 2 * top)},
                     {"w", std::to_string(textureWidth)},
                     {"h", std::to_string(textureHeight)}});
}

Call barArtOf(pugi::xml_node item) {
  Call call = artOf(item);
  for (const auto& [side, parameter] : {std::pair("w", "length"), std::pair("h", "thickness")}) {
    // Moves the value over to the new name; if the call already has an argument of that name,
    // emplace() keeps it and the size is dropped.
    if (const auto size = call.arguments.extract(side)) call.arguments.emplace(parameter, size.mapped());
  }
  return call;
}

bool takesTextureList(const std::string& type) { return type == "btn" || type == "tbtn" || type == "si"; }

void setDefault(pugi::xml_node item, const char* name, const std::string& value) {
  // Presence decides, not content: an attribute set to an empty text is left empty.
  if (!item.attribute(name)) item.append_attribute(name) = value.c_str();
}

}  // namespace sandbox

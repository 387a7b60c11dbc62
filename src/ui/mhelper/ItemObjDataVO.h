#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/codec/Xml.h"
#include "runtime/display/Filter.h"

namespace kesra {

/// One item of a layout. Each field is the attribute of the same name; an absent one is empty or 0.
struct ItemObjDataVO {
  static ItemObjDataVO parse(const rt::Xml& node);

  /// The label of a button's or toggle button's copy; none past the end of `text`, and for other types.
  std::optional<std::string> getValueStr(int copy) const;
  std::vector<std::string> getStateList() const;
  /// The label's glow.
  rt::Filters createFilters() const;

  std::string key;
  std::string n;     ///< The name of a texture, picture or clip, or the prefix of several.
  std::string t;     ///< The type.
  std::string x, y;  ///< Comma lists, one entry per copy.
  std::string vb;    ///< Likewise; 1 hides the copy.
  double w = 0, h = 0;
  int mouse = 0;  ///< 1: the widget itself takes no pointer input.

  // Progress bars.
  int hasbg = 0, hasfore = 0;
  double startx = 0, starty = 0, pw = 0, ph = 0;
  // Clips.
  int fps = 0;
  // Texts and labels.
  std::string v, align, font, gblurvalue, text;
  std::string mode;  ///< "i" for an input field.
  int b = 0, hasfont = 0, gblur = 0, fs = 0;
  std::uint32_t tc = 0;
  // Buttons and state images.
  std::string statelist;
  // Nine-slice images.
  int sor = 0;
  double sx = 0, sy = 0, sw = 0, sh = 0;
  // Blanks.
  double fillcolor = -1, fillalpha = 0;
  // Read by no widget.
  double lf = 0, rf = 0;
  int hft = 0, st = 0;

  rt::Xml xml;
};

}  // namespace kesra

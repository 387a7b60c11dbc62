#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kesra {

/// The colours of the self-drawn widgets, light until `setStyle` says otherwise.
struct Style {
  static constexpr std::string_view DARK = "dark";
  static constexpr std::string_view LIGHT = "light";

  static Style& current();
  /// Any name but DARK gives the light colours.
  static void setStyle(std::string_view name);

  Style();

  std::uint32_t TEXT_BACKGROUND, BACKGROUND, BUTTON_FACE, BUTTON_DOWN, INPUT_TEXT, LABEL_TEXT, PANEL, PROGRESS_BAR;
  std::uint32_t LIST_DEFAULT, LIST_ALTERNATE, LIST_SELECTED, LIST_ROLLOVER;
  std::uint32_t DROPSHADOW = 0x000000;

  bool embedFonts = true;
  std::string fontName = "PF Ronda Seven";
  double fontSize = 8;
};

}  // namespace kesra

#pragma once

#include <optional>

#include "runtime/display/raster/Surface.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextRange.h"

namespace rt {

/// What to show of a layout, and the marks of editing and pointing to show with it.
struct TextView {
  Point origin;  ///< Where the layout's origin lies in the box.
  Rect clip;     ///< In the box.
  int firstLine = 0;
  int lastLine = 0;
  TextRange selection;
  TextRange composition;
  TextRange hoveredLink;
  TextFormat hoverFormat;
  std::optional<int> caret;
  std::uint32_t caretColor = 0;
};

/// Draws onto `target`, whose plane is the box's coordinates times `scale`.
void paintText(const TextLayout& layout, const TextView& view, const raster::Surface& target, double scale);

}  // namespace rt

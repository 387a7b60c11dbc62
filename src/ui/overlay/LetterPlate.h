#pragma once

#include <cstdint>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Shape;
class TextBox;
}  // namespace rt

namespace kesra {

/// How a plate under a text looks: dark enough that white letters and the light colours of a quality, a rise or a
/// fall read on it, whatever picture lies beneath.
struct LetterPlateLook {
  std::uint32_t color = 0x1E120A;
  double alpha = 0.85;
  /// How far the plate reaches past the letters, and the roundness of its corners.
  double marginX = 3, marginY = 1, radius = 4;
};

/// Where the letters of a laid-out text lie, in its own coordinates: from the left of its first line to the right of
/// its longest, from the top of the first to the foot of the last, the leading below the last left out.
rt::Rect lettersIn(const rt::TextBox& text);

/// A figure or a caption that stands over a picture (an icon, a bar, a place of the scene) stands on a dark plate of
/// its own, just beneath it in its parent and the size of its letters, named after the text with "Plate" after it.
/// Called again whenever the text changes or moves, it fits the same plate again. A text without letters keeps an
/// empty plate.
rt::Ref<rt::Shape> plateUnder(const rt::Ref<rt::TextBox>& text, const LetterPlateLook& look = {});

/// Takes away the plate that stands beneath the text, before the text itself goes.
void removePlateOf(const rt::Ref<rt::TextBox>& text);

}  // namespace kesra

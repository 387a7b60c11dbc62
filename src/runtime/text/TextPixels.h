#pragma once

#include "runtime/display/Bitmap.h"

namespace rt {

/// A text box's laid-out text, kept as pixels until the text or the scale changes. A class of its own so that the
/// census counts these apart from the other bitmaps: there is at most one for each text box.
class TextPixels final : public Bitmap {
 public:
  using Bitmap::Bitmap;
};

}  // namespace rt

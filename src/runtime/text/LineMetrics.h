#pragma once

namespace rt {

/// The measures of one line of a text box, in pixels.
struct LineMetrics {
  double x = 0;  ///< Where the first character starts.
  double width = 0;
  double height = 0;  ///< Ascent, descent and leading together.
  double ascent = 0;
  double descent = 0;
  double leading = 0;
};

}  // namespace rt

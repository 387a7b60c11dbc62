#include "runtime/display/raster/RowRuns.h"

#include "runtime/display/raster/PixelMath.h"

namespace rt::raster {

RowRuns::RowRuns(const Surface& pixels) {
  const int width = pixels.box.width();
  firstRun_.reserve(static_cast<std::size_t>(pixels.box.height()) + 1);
  firstRun_.push_back(0);
  for (int y = 0; y < pixels.box.height(); ++y) {
    const Pixel* row = pixels.at(0, y);
    const std::size_t rowStart = runs_.size();
    int gapStart = 0;
    for (int x = 0; x < width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      // A stretch of pixels that are all opaque or all not.
      const bool solid = alphaOf(row[x]) == 255;
      const int left = x;
      while (x < width && row[x] != 0 && (alphaOf(row[x]) == 255) == solid) ++x;
      const Run stretch{left, x, solid && x - left >= kShortestCopy};
      const bool joins =
          runs_.size() > rowStart && !runs_.back().opaque && !stretch.opaque && stretch.left - gapStart < kShortestGap;
      if (joins) {
        runs_.back().right = stretch.right;
      } else {
        runs_.push_back(stretch);
      }
      gapStart = x;
    }
    firstRun_.push_back(static_cast<std::uint32_t>(runs_.size()));
  }
}

}  // namespace rt::raster

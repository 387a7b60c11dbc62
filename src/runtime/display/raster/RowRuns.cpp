#include "runtime/display/raster/RowRuns.h"

#include <algorithm>

#include "runtime/display/raster/PixelMath.h"

namespace rt::raster {

// The row loops lay eight pixels at a time, and a run that is not a whole number of eights costs more: its last eight
// overlap the eight before, or under eight it is laid in pieces. Transparent pixels are laid as they are, so a blended
// run may take in some of the gap around it to fill its last eight.
void RowRuns::widenOverGaps(std::size_t rowStart, int width) {
  for (std::size_t i = rowStart; i < runs_.size(); ++i) {
    Run& run = runs_[i];
    if (run.opaque) continue;
    int short_ = -(run.right - run.left) & (kLanes - 1);
    const int rightmost = i + 1 < runs_.size() ? runs_[i + 1].left : width;
    const int leftmost = i > rowStart ? runs_[i - 1].right : 0;
    const int right = std::min(run.right + short_, rightmost);
    short_ -= right - run.right;
    run.right = right;
    run.left = std::max(run.left - short_, leftmost);
  }
}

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
    widenOverGaps(rowStart, width);
    firstRun_.push_back(static_cast<std::uint32_t>(runs_.size()));
  }
}

}  // namespace rt::raster

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/display/raster/Surface.h"

namespace rt::raster {

/// Columns [left, right) of one row of a picture that are not wholly transparent.
struct Run {
  std::int32_t left = 0;
  std::int32_t right = 0;
  bool opaque = false;  ///< Every pixel has an alpha of 255, so laying it over anything copies it.

  bool operator==(const Run&) const = default;
};

/// Where each row of a picture has pixels, so that laying it skips what is wholly transparent, copies what is wholly
/// opaque and blends only the rest. Short gaps and short opaque stretches are taken into the runs around them: a run
/// that is not opaque may hold any pixels, since blending a transparent pixel changes nothing, and is widened over
/// the gaps around it to a multiple of kLanes pixels where there is room.
class RowRuns {
 public:
  /// From pixels whose box starts at 0, 0.
  explicit RowRuns(const Surface& pixels);

  std::span<const Run> row(int y) const { return {runs_.data() + firstRun_[y], runs_.data() + firstRun_[y + 1]}; }
  int height() const { return static_cast<int>(firstRun_.size()) - 1; }
  /// All the runs, row after row: row y's are [runs() + rowStarts()[y], runs() + rowStarts()[y + 1]).
  const Run* runs() const { return runs_.data(); }
  const std::uint32_t* rowStarts() const { return firstRun_.data(); }

  /// Opaque stretches at least this long are copied; shorter ones are blended with their neighbours.
  static constexpr int kShortestCopy = 16;
  /// Transparent gaps shorter than this between two blended runs are blended along with them.
  static constexpr int kShortestGap = 8;
  /// Blended runs are widened over transparent pixels, where there is room, to a multiple of this many pixels.
  static constexpr int kLanes = 8;

 private:
  void widenOverGaps(std::size_t rowStart, int width);

  std::vector<Run> runs_;
  std::vector<std::uint32_t> firstRun_;  ///< Row y's runs are [firstRun_[y], firstRun_[y + 1]).
};

/// A table laid over a surface: the surface's pixel x, y is the table's x + dx, y + dy.
struct RunsView {
  const RowRuns* table = nullptr;
  int dx = 0;
  int dy = 0;

  RunsView moved(int byX, int byY) const { return {table, dx - byX, dy - byY}; }
};

}  // namespace rt::raster

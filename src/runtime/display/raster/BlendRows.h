#pragma once

#include "runtime/display/raster/RowRuns.h"
#include "runtime/display/raster/Surface.h"

namespace rt::raster {

/// The loop that most of a frame is spent in: lays `source`, faded to `level` (0..255) and perhaps
/// mirrored left to right within its box, over `target`. Transparent runs cost next to nothing,
/// so pictures need no trimming, and mirroring is free, so mirrored frames need no cache.
/// With the source's `runs`, only its runs are visited: opaque ones are copied when unfaded.
void blendRows(const Surface& target, const Surface& source, unsigned level, bool mirrored, const RunsView& runs = {});

}  // namespace rt::raster

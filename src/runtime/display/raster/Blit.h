#pragma once

#include <optional>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Transform.h"
#include "runtime/display/raster/RowRuns.h"
#include "runtime/display/raster/Surface.h"

/// Moving pixels between surfaces. Two surfaces meet where their boxes overlap.
namespace rt::raster {

/// Replaces every pixel.
void fill(const Surface& target, Pixel pixel);
/// Lays one colour over every pixel.
void blendColor(const Surface& target, Pixel pixel);
/// Replaces pixels. The two must not share memory.
void copy(const Surface& target, const Surface& source);
/// Lays `source` over `target`.
void blend(const Surface& target, const Surface& source, const ColorTransform& colors = {});
/// The smallest box around the pixels that are not wholly transparent.
PixelBox visibleBox(const Surface& source);
/// Keeps as much of each pixel as the mask's alpha says.
void keepMasked(const Surface& target, const Surface& mask);

/// Lays `source` over `target`; `transform` leads from the plane of one to that of the other.
/// An upright picture has its edges snapped to whole pixels. The source's `runs`, if known, speed up laying it at its
/// own size.
void drawImage(const Surface& target, const Surface& source, const Transform& transform, const ColorTransform& colors,
               bool smooth, const RunsView& runs = {});

/// A picture placed at its own size, upright, perhaps mirrored left to right and faded: worked out once, it can be
/// laid on any part of a target by itself.
struct Lay {
  Surface source;  ///< At its place in the target's plane.
  RunsView runs;
  unsigned level = 255;
  bool mirrored = false;
  bool copied = false;  ///< Opaque and unfaded, it replaces what is beneath it.
};

/// What drawImage() does, when it lays the picture as one Lay.
std::optional<Lay> layOf(const Surface& source, const Transform& transform, const ColorTransform& colors,
                         const RunsView& runs = {});
/// Gives `target` its part of the picture.
void lay(const Surface& target, const Lay& lay);

}  // namespace rt::raster

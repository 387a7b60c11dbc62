#pragma once

#include "runtime/display/Figure.h"
#include "runtime/display/Transform.h"
#include "runtime/display/raster/Surface.h"

namespace rt {

bool figureContains(const Figure& figure, const Point& point);

/// Draws the figure's path with `paint`; `image` holds the pixels of a bitmap paint.
void rasterizeFigure(const raster::Surface& target, const Figure& figure, const Paint& paint,
                     const raster::Surface& image, const Transform& transform);

}  // namespace rt

#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Transform.h"
#include "runtime/display/raster/Blit.h"
#include "runtime/display/raster/Surface.h"

namespace rt {

class Bitmap;
class Graphics;
struct BitmapPaint;
struct Figure;

/// What a node paints its own content on, in its own coordinates. Position, colours, clipping and
/// filters are already taken care of.
class Canvas {
 public:
  struct Options {
    double pixelRatio = 1;
    bool asMask = false;  ///< Only the outlines count: everything is painted opaque.
  };

  Canvas(const raster::Surface& target, const Transform& transform, const ColorTransform& colors,
         const Options& options)
      : target_(target), transform_(transform), colors_(colors), options_(options) {}
  /// Paints nothing: notes in `lays` the pictures that would be laid at their own size on `target`, for as long as
  /// that is all that is painted (see recordedAll()).
  Canvas(const raster::Surface& target, const Transform& transform, const ColorTransform& colors,
         const Options& options, std::vector<raster::Lay>& lays)
      : Canvas(target, transform, colors, options) {
    lays_ = &lays;
  }

  /// Whether a recording canvas has noted all that was painted on it.
  bool recordedAll() const { return recordedAll_; }

  /// Pixels of the target to one unit of the node. Pixels cached at this scale are shown sharp.
  double scale() const;
  /// The part of scale() that comes from the display and not from the nodes.
  double pixelRatio() const { return options_.pixelRatio; }

  /// Shows the pixels `source` of the bitmap stretched over `place`.
  void drawBitmap(const Bitmap& bitmap, const Rect& source, const Rect& place, bool smooth);
  void fillRect(const Rect& area, std::uint32_t color, double alpha = 1);
  void drawGraphics(const Graphics& graphics);

 private:
  void drawFigure(const Figure& figure);
  bool drawAsPicture(const BitmapPaint& paint, const Rect& area);

  /// Notes a picture on a recording canvas; one that is not a Lay leaves the recording incomplete.
  void note(const std::optional<raster::Lay>& lay);

  raster::Surface target_;
  Transform transform_;
  ColorTransform colors_;
  Options options_;
  std::vector<raster::Lay>* lays_ = nullptr;
  bool recordedAll_ = true;
};

}  // namespace rt

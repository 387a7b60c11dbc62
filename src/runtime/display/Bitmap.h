#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/PixelBox.h"

namespace rt {

class BitmapUse;
class Node;
namespace raster {
class RowRuns;
struct Surface;
}  // namespace raster

/// A buffer of pixels. Whatever shows it follows its changes.
///
/// Colours given to and taken from its operations are plain 0xAARRGGBB; only pixels() and
/// editPixels() see the stored form, in which red, green and blue are multiplied by the alpha.
/// Whatever falls outside a bitmap is left out, never an error.
class Bitmap : public Object {
 public:
  static constexpr int kLongestSide = 16384;
  static constexpr int kMostPixels = 1 << 26;

  /// A bitmap that is not `transparent` stays opaque whatever is put into it.
  /// Throws for a negative or excessive size.
  Bitmap(int width, int height, bool transparent = true, std::uint32_t argb = 0);
  /// Takes over rows in the stored form. Throws unless there are width * height pixels.
  Bitmap(int width, int height, std::vector<std::uint32_t> premultiplied, bool transparent = true);
  /// From rows of plain 0xAARRGGBB.
  ~Bitmap() override;
  static Ref<Bitmap> fromArgb(int width, int height, std::vector<std::uint32_t> argb, bool transparent = true);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect rect() const;
  bool transparent() const { return transparent_; }

  /// The rows from the top, with no gaps between them.
  std::span<const std::uint32_t> pixels() const { return pixels_; }
  /// The same for writing. Ask anew for each change: the asking is what causes the redraw.
  std::span<std::uint32_t> editPixels();

  /// The smallest box that holds every pixel that is not wholly transparent; kept until the pixels change.
  PixelBox visibleBox() const;
  /// Where each row has pixels (see raster::RowRuns), for a picture shown again since its pixels last changed;
  /// otherwise null. Kept until the pixels change.
  const raster::RowRuns* rowRuns() const;

  std::uint32_t getPixel32(int x, int y) const;
  std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rect& area, std::uint32_t argb);
  void applyColorTransform(const Rect& area, const ColorTransform& colors);
  /// Puts `area` of `source` at `place`: an exact copy, or with `mergeAlpha` laid over what is there.
  void copyPixels(const Ref<Bitmap>& source, const Rect& area, const Point& place, bool mergeAlpha = false);

  /// Draws a node and its descendants in the node's own coordinates, led through `matrix`.
  /// The node's own position, scale, colours and visibility play no part; its filters do.
  void draw(const Ref<Node>& source, const Matrix& matrix = {}, const ColorTransform& colors = {},
            const std::optional<Rect>& clip = {});
  void drawBitmap(const Ref<Bitmap>& source, const Matrix& matrix = {}, const ColorTransform& colors = {},
                  const std::optional<Rect>& clip = {}, bool smoothing = false);

  Ref<Bitmap> clone() const;
  /// Frees the pixels. The bitmap stays usable, with a size of 0 x 0.
  void dispose();
  bool isDisposed() const { return disposed_; }

 private:
  friend class BitmapUse;
  friend class Canvas;

  raster::Surface surface() const;
  raster::Surface editSurface(const std::optional<Rect>& area);
  std::uint32_t storedForm(std::uint32_t argb) const;
  void keepOpaque(const raster::Surface& part) const;
  /// Drops what is kept of the pixels' layout, which a change makes stale.
  void forgetLayout();

  int width_;
  int height_;
  bool transparent_;
  bool disposed_ = false;
  std::vector<std::uint32_t> pixels_;
  BitmapUse* firstUse_ = nullptr;
  mutable std::optional<PixelBox> visibleBox_;
  mutable std::unique_ptr<const raster::RowRuns> rowRuns_;
  mutable bool shownUnchanged_ = false;
};

}  // namespace rt

#pragma once

#include <optional>

#include "engine/display/IDisplay.h"
#include "runtime/display/Picture.h"

namespace kesra {

/// A nine-slice picture that redraws its slices into a new bitmap at every resize; for pictures that are resized
/// seldom. Without a grid it is simply scaled.
class DelScaleBitmap : public rt::Picture, public IDisplay {
 public:
  /// Shows these very pixels until the first redraw, and never disposes them.
  explicit DelScaleBitmap(const rt::Ref<rt::Bitmap>& pixels, bool smoothing = false);

  /// Takes a copy as the source. A grid that does not fit it is dropped.
  void setBitmap(rt::Ref<rt::Bitmap> pixels) override;
  const rt::Ref<rt::Bitmap>& getOriginalBitmapData() const { return source_; }

  const std::optional<rt::Rect>& scale9Grid() const { return grid_; }
  /// Throws for a grid that reaches beyond the source.
  void setScale9Grid(const std::optional<rt::Rect>& grid);

  /// With a grid, the picture gets no smaller than its borders.
  void setSize(double width, double height);
  void setWidth(double width) override;
  void setHeight(double height) override;

  rt::Ref<DelScaleBitmap> clone() const;
  void dispose() override;
  rt::Value getObj() const override { return {}; }
  rt::Value getDataVO() const override { return {}; }

 protected:
  void resizeBitmap(double width, double height);

 private:
  bool fitsSource(const rt::Rect& grid) const;
  void showOwn(const rt::Ref<rt::Bitmap>& pixels);

  rt::Ref<rt::Bitmap> source_;
  /// The bitmap shown, when this node made it.
  rt::Ref<rt::Bitmap> own_;
  std::optional<rt::Rect> grid_;
};

}  // namespace kesra

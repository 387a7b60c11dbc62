#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapUse.h"
#include "runtime/display/Node.h"

namespace rt {

/// Shows a bitmap, or a region of one, with its top left corner at the origin. Unless it is rotated its edges fall on
/// whole pixels. Pointer events anywhere in its rectangle are its parent's.
class Picture : public Node {
 public:
  explicit Picture(Ref<Bitmap> bitmap = nullptr, bool smoothing = false);

  const Ref<Bitmap>& bitmap() const { return use_.bitmap(); }
  /// Shows all of the bitmap, or nothing for an empty handle. The node keeps its scale.
  virtual void setBitmap(Ref<Bitmap> bitmap);
  void showRegion(Ref<Bitmap> bitmap, const Rect& region);
  /// The pixels of the bitmap that are shown.
  Rect region() const;

  /// Whether pixels are blended when the picture is scaled or rotated.
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool smoothing);

 protected:
  std::optional<Rect> ownBounds() const override;
  std::optional<Rect> ownInkBounds() const override;
  std::optional<Rect> ownOpaqueBox() const override;
  void paintOwn(Canvas& canvas) override;

 private:
  void showPixels(Ref<Bitmap> bitmap, const std::optional<Rect>& region);

  BitmapUse use_{*this};
  std::optional<Rect> region_;
  bool smoothing_;
};

}  // namespace rt

#pragma once

#include <optional>

#include "engine/textures/FilterVO.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Bitmap;
class Picture;
}  // namespace rt

namespace kesra {

/// The pixels of one image or atlas region, with an optional trim frame and a glow baked in.
///
/// The textures of an atlas are regions of its one sheet, and clips draw straight from that. A texture gets pixels of
/// its own when `bitmapData` is first asked for.
class Texture : public rt::Object {
 public:
  /// A copy of what the node shows; empty when it is missing or shows nothing.
  static rt::Ref<Texture> fromBitmap(const rt::Ref<rt::Picture>& picture);
  /// A copy of the pixels; 10 x 10 white ones when they are missing.
  static rt::Ref<Texture> fromBitmapData(const rt::Ref<rt::Bitmap>& pixels);
  /// The pixels themselves, for a picture that nothing draws into: a freshly decoded sheet has no copy to spare.
  static rt::Ref<Texture> ofBitmapData(rt::Ref<rt::Bitmap> pixels);
  /// A copy of a region of another texture.
  static rt::Ref<Texture> fromTexture(const rt::Ref<Texture>& source, const rt::Rect& region,
                                      const std::optional<rt::Rect>& frame = {});

  /// The texture's own pixels, shared by whatever shows them; empty after `dispose`.
  rt::Ref<rt::Bitmap> bitmapData();
  void setBitmapData(rt::Ref<rt::Bitmap> pixels);
  /// The size of the pixels.
  int width() const;
  int height() const;
  /// Shows the pixels in the node without copying them.
  void showIn(rt::Picture& picture) const;
  /// Takes pixels of its own, so that the sheet can be freed.
  void leaveSheet();

  /// All zero when there is no trim frame.
  rt::Rect frame() const { return frame_.value_or(rt::Rect{}); }
  void setFrame(const std::optional<rt::Rect>& frame) { frame_ = frame; }

  const std::optional<FilterVO>& filterVO() const { return filterVO_; }
  /// The first glow is drawn into the pixels; later ones change nothing.
  void setFilterVO(const std::optional<FilterVO>& glow);

  void dispose();

 protected:
  void useSheet(rt::Ref<rt::Bitmap> sheet, const rt::Rect& region);

 private:
  rt::Ref<rt::Bitmap> pixels_;
  /// Set while `pixels_` is a sheet shared with other textures.
  std::optional<rt::Rect> region_;
  std::optional<rt::Rect> frame_;
  std::optional<FilterVO> filterVO_;
};

}  // namespace kesra

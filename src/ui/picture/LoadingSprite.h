#pragma once

#include <string_view>

#include "engine/display/Sprite.h"

namespace rt {
class Bitmap;
class Picture;
}  // namespace rt

namespace kesra {

class ResVO;

/// A gauge of two pictures: over the empty one, as much of the full one shows as the percent says.
class LoadingSprite : public Sprite {
 public:
  // align
  static constexpr int kFromBottom = 0;
  static constexpr int kFromLeft = 1;

  /// Held within 0 to 100. It may be set before the pictures are there.
  void setValue(int percent);
  int getValue() const { return value_; }

  /// `maskRect` is the part of the full picture that shows at 100 percent.
  void setUI(const rt::Ref<rt::Picture>& bgObj, const rt::Ref<rt::Picture>& maskObj, const rt::Rect& maskRect,
             int align = kFromBottom);
  /// Stays empty when a picture fails to load.
  void setUrlUI(std::string_view bgUrl, std::string_view maskUrl, const rt::Rect& maskRect, int align = kFromLeft);

 private:
  void removePictures();
  void redraw();

  int value_ = 0;
  rt::Rect maskRect_;
  rt::Ref<rt::Picture> bgObj_, maskObj_;
  rt::Ref<rt::Bitmap> fullPixels_;
  int align_ = kFromBottom;
};

}  // namespace kesra

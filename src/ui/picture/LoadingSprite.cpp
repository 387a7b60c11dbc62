/*
 * Draws a gauge by copying part of a stored full picture into the bitmap that lies over the empty
 * one. setUI keeps a private copy of the full pixels and gives the upper picture a blank bitmap;
 * redraw then fills that bitmap according to the percent, the alignment and the mask rectangle.
 * setUrlUI reaches setUI once both images have loaded.
 */
#include "ui/picture/LoadingSprite.h"

#include <algorithm>
#include <cmath>

#include "res/request/ResVO.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"

namespace kesra {

void LoadingSprite::setValue(int percent) {
  // The value is kept without pictures too, and the redraw at the end of setUI picks it up.
  value_ = std::clamp(percent, 0, 100);
  redraw();
}

void LoadingSprite::setUI(const rt::Ref<rt::Picture>& bgObj, const rt::Ref<rt::Picture>& maskObj,
                          const rt::Rect& maskRect, int align) {
  // Bitmap and region are read first, because the picture's bitmap is replaced further down.
  const rt::Ref<rt::Bitmap> full = maskObj->bitmap();
  const rt::Rect region = maskObj->region();
  const auto blank = [&] { return rt::make<rt::Bitmap>(rt::toInt(region.width), rt::toInt(region.height)); };
  removePictures();
  fullPixels_ = blank();
  // The region lands at (0, 0), so maskRect counts from the region's corner, not the whole
  // bitmap's.
  fullPixels_->copyPixels(full, region, {});
  align_ = std::clamp(align, kFromBottom, kFromLeft);
  maskRect_ = maskRect;
  bgObj_ = bgObj;
  maskObj_ = maskObj;
  maskObj_->setBitmap(blank());
  addChild(bgObj_);
  addChild(maskObj_);
  redraw();
}

void LoadingSprite::setUrlUI(std::string_view bgUrl, std::string_view maskUrl, const rt::Rect& maskRect, int align) {
  removePictures();
  const auto onLoaded = [this, maskRect, align](const rt::Ref<ResVO>& request) {
    const auto empty = request->fileList.at(0)->image();
    const auto full = request->fileList.at(1)->image();
    if (empty && full) setUI(rt::make<rt::Picture>(empty), rt::make<rt::Picture>(full), maskRect, align);
  };
  const auto request = ResVO::createResLoad(ResVO::uniqueKey(bgUrl), {this, onLoaded});
  // The callback reads the files by index, so the empty picture must be added before the full one.
  request->addFile(FileType::kImage, bgUrl);
  request->addFile(FileType::kImage, maskUrl);
  request->send();
}

void LoadingSprite::removePictures() {
  if (bgObj_) std::exchange(bgObj_, nullptr)->detach();
  if (maskObj_) std::exchange(maskObj_, nullptr)->detach();
}

void LoadingSprite::redraw() {
  if (!maskObj_) return;
  rt::Rect revealed = maskRect_;
  if (align_ == kFromLeft) {
    revealed.width = std::round(maskRect_.width * value_ / 100);
  } else {
    // With a rectangle at y 10 and 84 high, 25 percent gives height 21 and y 94 - 21 = 73.
    revealed.height = std::round(maskRect_.height * value_ / 100);
    revealed.y = maskRect_.bottom() - revealed.height;
  }
  const rt::Ref<rt::Bitmap>& shown = maskObj_->bitmap();
  // Without clearing, a falling value would leave the pixels of the higher one standing.
  shown->fillRect(shown->rect(), 0);
  shown->copyPixels(fullPixels_, revealed, revealed.topLeft());
}

}  // namespace kesra

/*
 * A texture is in one of two states. With region_ set, it is a window on a sheet that others may
 * share; without it, the whole of pixels_ is the image. useSheet enters the first state, while
 * leaveSheet and setBitmapData enter the second. Asking for bitmapData() forces the copy, but
 * showIn draws from either state without one.
 */
#include "engine/textures/Texture.h"

#include "engine/textures/BDTexture.h"
#include "engine/textures/SubTexture.h"
#include "engine/utils/BitmapDataUtil.h"
#include "runtime/display/Picture.h"

namespace kesra {

rt::Ref<Texture> Texture::fromBitmap(const rt::Ref<rt::Picture>& picture) {
  if (!picture || !picture->bitmap()) return nullptr;
  auto texture = rt::make<Texture>();
  texture->useSheet(picture->bitmap(), picture->region());
  texture->leaveSheet();
  return texture;
}

rt::Ref<Texture> Texture::fromBitmapData(const rt::Ref<rt::Bitmap>& pixels) { return rt::make<BDTexture>(pixels); }

rt::Ref<Texture> Texture::ofBitmapData(rt::Ref<rt::Bitmap> pixels) {
  auto texture = rt::make<Texture>();
  texture->setBitmapData(std::move(pixels));
  return texture;
}

rt::Ref<Texture> Texture::fromTexture(const rt::Ref<Texture>& source, const rt::Rect& region,
                                      const std::optional<rt::Rect>& frame) {
  auto texture = rt::make<SubTexture>(source, region, frame);
  texture->leaveSheet();
  return texture;
}

rt::Ref<rt::Bitmap> Texture::bitmapData() {
  leaveSheet();
  return pixels_;
}

void Texture::setBitmapData(rt::Ref<rt::Bitmap> pixels) {
  pixels_ = std::move(pixels);
  // A region left over from the old sheet would crop the new pixels.
  region_.reset();
}

int Texture::width() const { return region_ ? rt::toInt(region_->width) : pixels_ ? pixels_->width() : 0; }

int Texture::height() const { return region_ ? rt::toInt(region_->height) : pixels_ ? pixels_->height() : 0; }

void Texture::showIn(rt::Picture& picture) const {
  if (region_) {
    picture.showRegion(pixels_, *region_);
  } else {
    picture.setBitmap(pixels_);
  }
}

void Texture::useSheet(rt::Ref<rt::Bitmap> sheet, const rt::Rect& region) {
  pixels_ = std::move(sheet);
  region_ = region;
}

void Texture::leaveSheet() {
  if (!region_) return;
  // The size comes from the region, cut to whole pixels, so it must be read before setBitmapData
  // clears the region.
  auto own = rt::make<rt::Bitmap>(width(), height());
  own->copyPixels(pixels_, *region_, {});
  setBitmapData(own);
}

void Texture::setFilterVO(const std::optional<FilterVO>& glow) {
  // A second glow would be drawn on top of the first, so the stored one blocks it.
  if (filterVO_ || !glow || !pixels_) return;
  filterVO_ = glow;
  const rt::GlowFilter filter{glow->color,   glow->alpha,   glow->blurX, glow->blurY,
                              glow->stength, glow->quality, glow->inner, glow->knockOut};
  // bitmapData() leaves the sheet first, so the glow is worked out from this region alone and the
  // sheet's other textures stay as they are.
  setBitmapData(BitmapDataUtil::cloneNewBdUserFilter(bitmapData(), {filter}));
}

void Texture::dispose() {
  setBitmapData(nullptr);
  frame_.reset();
}

}  // namespace kesra

/*
 * Clones the given bitmap, so later drawing into the original leaves the texture unchanged.
 */
#include "engine/textures/BDTexture.h"

#include "runtime/display/Bitmap.h"

namespace kesra {

BDTexture::BDTexture(const rt::Ref<rt::Bitmap>& pixels) {
  setBitmapData(pixels ? pixels->clone() : rt::make<rt::Bitmap>(10, 10, true, 0xFFFFFFFF));
}

}  // namespace kesra

/*
 * Starts as a view of the source's pixels and copies them only when the region crosses their edge.
 */
#include "engine/textures/SubTexture.h"

#include "runtime/display/Bitmap.h"

namespace kesra {

SubTexture::SubTexture(const rt::Ref<Texture>& source, const rt::Rect& region, const std::optional<rt::Rect>& frame) {
  setFrame(frame);
  if (region.isEmpty()) {
    setBitmapData(rt::make<rt::Bitmap>(1, 1));
    return;
  }
  // This gives the source pixels of its own, so the region counts from the source's corner.
  const rt::Ref<rt::Bitmap> sheet = source->bitmapData();
  useSheet(sheet, region);
  if (!sheet->rect().contains(region)) leaveSheet();
}

}  // namespace kesra

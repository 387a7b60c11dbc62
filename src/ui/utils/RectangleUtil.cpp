/*
 * Picks the widest design size that fits the screen's width, then centres it: 1100x700 gets
 * 1024x768 with y at -34.
 */
#include "ui/utils/RectangleUtil.h"

namespace kesra::RectangleUtil {

rt::Rect fit(const rt::Rect& screen) {
  rt::Size best = kDesignSizes[0];
  for (const rt::Size& size : kDesignSizes) {
    if (size.width > screen.width) continue;
    // The second test replaces the starting 960 when the screen is narrower than that.
    const bool betterWidth = size.width > best.width || best.width > screen.width;
    const bool betterHeight =
        size.height > best.height || (best.height > screen.height && size.height <= screen.height);
    if (betterWidth || (size.width == best.width && betterHeight)) best = size;
  }
  return {(screen.width - best.width) / 2, (screen.height - best.height) / 2, best.width, best.height};
}

}  // namespace kesra::RectangleUtil

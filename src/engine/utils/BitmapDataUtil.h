#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/display/Filter.h"

namespace rt {
class Bitmap;
class Node;
}  // namespace rt

namespace kesra {

/// Makes new bitmaps, all with an alpha channel, from existing ones or from nodes.
class BitmapDataUtil {
 public:
  /// What the node shows from its origin on; the size is cut to whole pixels.
  static rt::Ref<rt::Bitmap> snapshot(const rt::Ref<rt::Node>& node, rt::Size size);

  static rt::Ref<rt::Bitmap> clone(const rt::Ref<rt::Bitmap>& source);
  /// The source seen through the filters, cut to its own size; the source is disposed.
  /// Without filters it gives the source itself.
  static rt::Ref<rt::Bitmap> cloneNewBdUserFilter(const rt::Ref<rt::Bitmap>& source, const rt::Filters& filters);

  /// Mirrored left to right, and top to bottom.
  static rt::Ref<rt::Bitmap> horFlip(const rt::Ref<rt::Bitmap>& source);
  static rt::Ref<rt::Bitmap> verFlip(const rt::Ref<rt::Bitmap>& source);
  /// A quarter turn counter-clockwise, and clockwise.
  static rt::Ref<rt::Bitmap> scaleLeft(const rt::Ref<rt::Bitmap>& source);
  static rt::Ref<rt::Bitmap> scaleRight(const rt::Ref<rt::Bitmap>& source);
  /// Scaled without smoothing; the size is cut to whole pixels.
  static rt::Ref<rt::Bitmap> scaleXY(const rt::Ref<rt::Bitmap>& source, double scaleX, double scaleY);
};

}  // namespace kesra

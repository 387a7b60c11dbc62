#pragma once

#include <cstdint>

#include "runtime/core/Bytes.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/display/Filter.h"

namespace rt {
class Container;
class Graphics;
class Xml;
}  // namespace rt

namespace kesra {

/// Small services that the widgets share.
class Util {
 public:
  /// The glow of a layout item (`gblur`, `gblurvalue`); empty when it has no usable one.
  static rt::Filters createFilters(const rt::Xml& item);
  /// Packed data without its head, which is as long as the containers' magic "VALTEKPAK".
  static rt::Bytes decode(rt::ByteView packed);
  /// Disposes and removes every child, emptying engine sprites first. A disposal that fails stops nothing.
  static void disposeComponent(const rt::Ref<rt::Container>& sprite);
  /// Adds one filled rectangle to a drawing.
  static void fillRect(rt::Graphics& pen, const rt::Rect& area, std::uint32_t color, double alpha = 1);
};

}  // namespace kesra

#pragma once

#include "runtime/core/Object.h"

namespace rt {
class Container;
class Node;
}  // namespace rt

namespace kesra {

/// The tutorial's unseen cover: it takes every press but those in a hole over one widget.
class MaskHelper : public rt::Object {
 public:
  static rt::Ref<MaskHelper> instance();

  /// While false, `maskComp` only remembers its target.
  bool allowMask = true;
  /// The layer on whose drawing the cover lies; the scene sets it.
  rt::Weak<rt::Container> m_Mask;

  /// Replaces the cover by one with a hole where the widget is now.
  void maskComp(const rt::Ref<rt::Node>& comp);
  void maskRectangleRemove();
  /// `maskComp` with the last target.
  void maskRectangleAddCurrent();

 private:
  rt::Weak<rt::Node> compSP_;
};

}  // namespace kesra

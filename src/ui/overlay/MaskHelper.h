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
  /// No cover, and none to give back: the guide asks for no cover any more.
  void maskRectangleRemove();
  /// Takes the cover away for a while, as an activity window does, and keeps its target to be covered again.
  void maskRectangleLift();
  /// `maskComp` with the last target, while the guide still asks for its cover.
  void maskRectangleAddCurrent();

 private:
  rt::Weak<rt::Node> compSP_;
};

}  // namespace kesra

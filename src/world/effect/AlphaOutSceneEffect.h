#pragma once

#include "runtime/core/Event.h"

namespace rt {
class Container;
class Picture;
}  // namespace rt

namespace kesra {

/// Lays a snapshot of a container over it and fades it out. It needs no handle: `rt::make<AlphaOutSceneEffect>(root)`.
/// Nothing happens to a container that is not on the stage.
class AlphaOutSceneEffect : public rt::EventTarget {
 public:
  explicit AlphaOutSceneEffect(rt::Weak<rt::Container> subject) : subject_(std::move(subject)) {}

  /// Ends the fade now.
  void release();

 protected:
  void onMade() override;

 private:
  void step();

  rt::Weak<rt::Container> subject_;
  rt::Ref<rt::Picture> snapshot_;
  double startMs_ = 0, currentMs_ = 0;
};

}  // namespace kesra

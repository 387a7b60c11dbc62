#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/Juggler.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace rt {
class EventTarget;
class Stage;
}  // namespace rt

namespace kesra {

/// The engine's one global: the stage, the design area on it, and the frame loop, which advances the animation clock
/// and then calls the frame handlers.
class FZObj : public rt::Object {
 public:
  static rt::Ref<FZObj> getInstance();

  /// Empty until `init`.
  rt::Ref<rt::Stage> nativeStage;
  /// The size of the design area, and its place on the screen.
  double stageWidth = 1250;
  double stageHeight = 650;
  rt::Rect viewPort;
  const rt::Ref<Juggler> mJuggler = rt::make<Juggler>();

  void init(rt::Ref<rt::Stage> stage);

  /// Runs the loop on the frame events of `node`, until it is stopped on the same node.
  void initAnimationHandler(const rt::Ref<rt::EventTarget>& node);
  void stopAnimationHandler(const rt::Ref<rt::EventTarget>& node);

  /// A handler that is added twice runs twice a frame. The list keeps its owner alive.
  void addFrameHandler(const rt::Callback<>& handler);
  /// Removes every occurrence.
  void removeFrameHandler(const rt::Callback<>& handler);

 private:
  struct FrameHandler {
    rt::Callback<> call;
    rt::Ref<rt::Object> owner;
  };

  void step();

  std::vector<FrameHandler> handlers_;
  /// The walk's position, which removals adjust so that no handler misses a frame.
  std::size_t nextHandler_ = 0;
  double lastFrameTime_ = 0;
};

}  // namespace kesra

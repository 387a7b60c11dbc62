#pragma once

#include <optional>

#include "world/scene/layer/BaseLayer.h"

namespace rt {
class Shape;
class Timer;
}  // namespace rt

namespace kesra {

/// The unseen walkable ground. It turns presses, holds and releases into targets, and raises
/// MoveLayerEvent::MOVE_TO_POINT for each.
class SceneMove : public BaseLayer {
 public:
  enum class PointerState { Released, Pressed, Held };
  enum class Marker { Hold, Target };

  SceneMove();

  /// Hides the markers and lifts the limit of `MoveRect`.
  void init() override;
  void sceneSize(double width, double height) override;

  /// The polygons "x,y,x,y,...|x,y,...".
  void setMapRect(std::string_view polygons);
  /// Whether a point of `space`, or of the scene without one, is walkable.
  bool hittest(double x, double y, const rt::Ref<rt::Node>& space = {}) const;
  /// Keeps targets inside the rectangle; none lifts the limit.
  void MoveRect(const std::optional<rt::Rect>& limit) { limit_ = limit; }

  const std::optional<rt::Point>& getMovePoint() const { return target_; }
  PointerState mouseState() const { return state_; }
  PointerState oldState() const { return oldState_; }

  /// Hides both markers, then shows one: the target marker at `point`, or the hold marker at the pointer.
  void tips(bool show, Marker marker = Marker::Hold, rt::Point point = {});

 private:
  void listenOnce();
  void onPress();
  void onPointerMove();
  void poll();
  void onRelease();
  void enter(PointerState state) { oldState_ = std::exchange(state_, state); }
  bool isPointerOnGround() const;
  rt::Point pointerTarget() const;

  const rt::Ref<rt::Shape> ground_;
  const rt::Ref<rt::Timer> poll_;
  bool pressUnderWay_ = false;
  std::optional<rt::Point> target_ = rt::Point{};
  std::optional<rt::Rect> limit_;
  PointerState state_ = PointerState::Released, oldState_ = PointerState::Released;
};

}  // namespace kesra

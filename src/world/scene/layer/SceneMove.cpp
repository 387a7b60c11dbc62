#include "world/scene/layer/SceneMove.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/GameSceneConfig.h"
#include "world/scene/layer/GameSceneEvent.h"

namespace kesra {
namespace {

/// How far a held pointer must be from the target to replace it.
constexpr double kRetargetDistance = 10;
/// How far above the ground's edge a press still walks, to the ground just below it: the quay's top edge is a thin
/// band on the smaller screens, where the chat covers the ground's left part below it.
constexpr double kEdgeReach = 24;

Sprite& markerIn(rt::Ref<Sprite>& slot) {
  if (!slot) slot = rt::make<Sprite>();
  return *slot;
}

}  // namespace

SceneMove::SceneMove()
    : ground_(rt::make<rt::Shape>()),
      edge_(rt::make<rt::Shape>()),
      poll_(rt::make<rt::Timer>(50ms, rt::Callback<>(this, &SceneMove::poll))) {
  setName("ground");
  setMouseChildren(false);
  addChild(edge_);
  addChild(ground_);
  on(rt::AddedToStage, {this, &SceneMove::listenOnce});
}

void SceneMove::listenOnce() {
  off(rt::AddedToStage, {this, &SceneMove::listenOnce});
  parent()->on(rt::Press, {this, &SceneMove::onPress});
  rt::stage()->on(rt::Release, {this, &SceneMove::onRelease});
}

void SceneMove::init() {
  tips(false);
  limit_.reset();
  BaseLayer::init();
}

void SceneMove::sceneSize(double width, double height) {
  BaseLayer::sceneSize(width, height);
  size_ = {width, height};
}

void SceneMove::setMapRect(std::string_view polygons) {
  rt::Graphics& pen = ground_->graphics();
  rt::Graphics& reach = edge_->graphics();
  pen.clear();
  reach.clear();
  for (const std::string& polygon : rt::text::split(polygons, "|")) {
    const auto numbers = rt::text::split(polygon, ",");
    if (numbers.size() < 2) continue;
    // The ground, and the same raised by the reach, whose band above the ground's edge takes presses too.
    for (const auto& [graphics, raise] : {std::pair{&pen, 0.0}, std::pair{&reach, kEdgeReach}}) {
      graphics->beginFill(0x000000, 0);
      graphics->moveTo(rt::toInt(numbers[0]), rt::toInt(numbers[1]) - raise);
      for (std::size_t at = 2; at + 1 < numbers.size(); at += 2) {
        graphics->lineTo(rt::toInt(numbers[at]), rt::toInt(numbers[at + 1]) - raise);
      }
      graphics->endFill();
    }
  }
}

bool SceneMove::hittest(double x, double y, const rt::Ref<rt::Node>& space) const {
  return ground_->graphics().contains(space ? globalToLocal(space->localToGlobal({x, y})) : rt::Point{x, y});
}

std::optional<rt::Point> SceneMove::groundUnderPointer() const {
  // Where a piece of the main screen that lets presses through lies over the scene, as the chat's box does, no press
  // is on the ground.
  if (GameSceneConfig::get().groundCoveredAt(rt::stage()->pointerPosition())) return {};
  const rt::Point pointer{mouseX(), mouseY()};
  for (double below = 0; below <= kEdgeReach; below += 2) {
    if (const rt::Point point{pointer.x, pointer.y + below}; hittest(point.x, point.y)) return point;
  }
  return {};
}

bool SceneMove::isPointerOnGround() const { return groundUnderPointer().has_value(); }

rt::Point SceneMove::pointerTarget() const {
  const rt::Point ground = groundUnderPointer().value_or(rt::Point{mouseX(), mouseY()});
  if (!limit_) return ground;
  return {std::max(limit_->x, std::min(ground.x, limit_->right())),
          std::max(limit_->y, std::min(ground.y, limit_->bottom()))};
}

void SceneMove::onPress() {
  if (!visible() || !isPointerOnGround()) return;
  pressUnderWay_ = true;
  enter(PointerState::Pressed);
  poll_->start();
  rt::stage()->on(rt::Move, {this, &SceneMove::onPointerMove});
}

void SceneMove::onPointerMove() {
  GameSceneConfig& markers = GameSceneConfig::get();
  if (visible() && (markerIn(markers.cursor1).visible() || markerIn(markers.cursor2).visible())) poll();
}

void SceneMove::poll() {
  rt::stage()->off(rt::Move, {this, &SceneMove::onPointerMove});
  // Another player's figure swallows the release that falls on it.
  if (pressUnderWay_ && !rt::stage()->isPointerDown()) return onRelease();
  if (!visible()) return tips(false);
  if (!pressUnderWay_ || !isPointerOnGround()) return;

  enter(PointerState::Held);
  tips(true, Marker::Hold);
  if (target_ && rt::distance(*target_, pointerTarget()) <= kRetargetDistance) return;
  target_ = pointerTarget();
  emit(MoveLayerEvent::MOVE_TO_POINT, true);
}

void SceneMove::onRelease() {
  enter(PointerState::Released);
  poll_->stop();
  const bool wasPressed = std::exchange(pressUnderWay_, false);
  if (!isPointerOnGround()) {
    target_.reset();
    tips(false);
  } else if (wasPressed) {
    target_ = pointerTarget();
    tips(true, Marker::Target, *target_);
  } else {
    return;
  }
  emit(MoveLayerEvent::MOVE_TO_POINT, true);
}

void SceneMove::tips(bool show, Marker marker, rt::Point point) {
  Sprite& target = markerIn(GameSceneConfig::get().cursor1);
  Sprite& hold = markerIn(GameSceneConfig::get().cursor2);
  target.setVisible(show && marker == Marker::Target);
  hold.setVisible(show && marker == Marker::Hold);
  if (target.visible()) {
    target.setPosition(point);
    addChild(&target);
  }
  if (const auto scene = SceneUtils::gameScene(); scene && hold.visible()) {
    hold.setPosition(scene->mouseX(), scene->mouseY());
    scene->addChild(&hold);
  }
}

}  // namespace kesra

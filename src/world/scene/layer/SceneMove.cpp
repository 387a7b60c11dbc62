/*
 * Turns presses, holds and releases on an invisible polygon area into one current target point and
 * raises MOVE_TO_POINT when it is set or dropped. A press starts a 50 ms timer whose polls re-aim
 * the target while the pointer stays down, and the release sets the last one. Listeners read the
 * point and the pointer states back from this layer, so both are set before each emit. The two
 * marker sprites are kept in GameSceneConfig.
 */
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

Sprite& markerIn(rt::Ref<Sprite>& slot) {
  if (!slot) slot = rt::make<Sprite>();
  return *slot;
}

}  // namespace

SceneMove::SceneMove()
    : ground_(rt::make<rt::Shape>()), poll_(rt::make<rt::Timer>(50ms, rt::Callback<>(this, &SceneMove::poll))) {
  setName("ground");
  setMouseChildren(false);
  addChild(ground_);
  on(rt::AddedToStage, {this, &SceneMove::listenOnce});
}

// The parent exists only once the layer is on the stage. Removing this listener first keeps a
// second arrival there from doubling the other two. Release is heard on the stage, so that letting
// go anywhere ends the press.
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
  pen.clear();
  for (const std::string& polygon : rt::text::split(polygons, "|")) {
    const auto numbers = rt::text::split(polygon, ",");
    if (numbers.size() < 2) continue;
    pen.beginFill(0x000000, 0);
    pen.moveTo(rt::toInt(numbers[0]), rt::toInt(numbers[1]));
    // "0,0,100,0,100,50" moves to (0,0) and draws lines to (100,0) and (100,50). An odd number at
    // the end has no partner and is ignored.
    for (std::size_t at = 2; at + 1 < numbers.size(); at += 2) {
      pen.lineTo(rt::toInt(numbers[at]), rt::toInt(numbers[at + 1]));
    }
    pen.endFill();
  }
}

bool SceneMove::hittest(double x, double y, const rt::Ref<rt::Node>& space) const {
  return ground_->graphics().contains(space ? globalToLocal(space->localToGlobal({x, y})) : rt::Point{x, y});
}

bool SceneMove::isPointerOnGround() const {
  // Where a piece of the main screen that lets presses through lies over the scene, as the chat's box does, no press
  // is on the ground.
  return !GameSceneConfig::get().groundCoveredAt(rt::stage()->pointerPosition()) && hittest(mouseX(), mouseY());
}

// Clamps each axis by itself: with a limit from x = 100 to 300, a pointer at 350 gives 300 and one
// at 50 gives 100.
rt::Point SceneMove::pointerTarget() const {
  if (!limit_) return {mouseX(), mouseY()};
  return {std::max(limit_->x, std::min(mouseX(), limit_->right())),
          std::max(limit_->y, std::min(mouseY(), limit_->bottom()))};
}

void SceneMove::onPress() {
  if (!visible() || !isPointerOnGround()) return;
  pressUnderWay_ = true;
  enter(PointerState::Pressed);
  poll_->start();
  // Lets the first pointer move poll at once if a marker is showing. Each poll drops this
  // listener, so later re-aiming keeps to the timer's pace.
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
  // With the target at (100,100), a pointer at (106,108) is exactly 10 away and changes nothing,
  // while (107,108) replaces it. The hold marker has followed the pointer either way.
  if (target_ && rt::distance(*target_, pointerTarget()) <= kRetargetDistance) return;
  target_ = pointerTarget();
  emit(MoveLayerEvent::MOVE_TO_POINT, true);
}

void SceneMove::onRelease() {
  enter(PointerState::Released);
  poll_->stop();
  const bool wasPressed = std::exchange(pressUnderWay_, false);
  if (!isPointerOnGround()) {
    // Without a target, a walker's own position counts as its goal, so the emit below ends its
    // walk if a press came before this release.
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
  // The hold marker belongs to the whole scene and uses its coordinates; the target marker stays
  // in this layer's.
  if (const auto scene = SceneUtils::gameScene(); scene && hold.visible()) {
    hold.setPosition(scene->mouseX(), scene->mouseY());
    scene->addChild(&hold);
  }
}

}  // namespace kesra

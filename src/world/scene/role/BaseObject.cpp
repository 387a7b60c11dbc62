/*
 * Keeps a scene object on whole pixels, walks it with a tween and watches how near others are. The
 * walk is held weakly in walk_: move replaces it and stopMove ends it. All distance triggers of an
 * object share one 40 ms timer, which starts with the first and stops when none is left.
 */
#include "world/scene/role/BaseObject.h"

#include <algorithm>

#include "runtime/core/Timer.h"
#include "runtime/tween/Tween.h"
#include "ui/utils/ScreenClass.h"
#include "world/effect/EffectHelper.h"
#include "world/scene/actor/UnitGraph.h"
#include "world/scene/layer/SceneMove.h"

namespace kesra {
namespace {

constexpr double kObjectSpeed = 200;
constexpr double kTalkingDistance = 50;

}  // namespace

void BaseObject::setX(double x) {
  Graph::setX(rt::toInt(x));
  // Taken after the base setter has run, so that bindings see the whole-pixel position.
  place = position();
}

void BaseObject::setY(double y) {
  Graph::setY(rt::toInt(y));
  place = position();
}

int BaseObject::sy() const { return isOnStage() ? rt::toInt(globalBounds().bottom()) : 0; }

void BaseObject::clear() {
  // Named with its class so that an override of stopMove in a subclass does not run here.
  BaseObject::stopMove();
  removeDistanceTrigger();
}

void BaseObject::move(rt::Point point, rt::Callback<> onComplete, std::optional<double> speed) {
  // At the default speed, 300 pixels take 1.5 seconds, and on a full-HD screen, at 400 pixels per
  // second, 0.75.
  const double pixelsPerSecond = speed.value_or(kObjectSpeed) * (isFullHdScreen() ? 2 : 1);
  // A walk re-aimed between two frames, as a chasing monster's is on every poll, goes on from where it has got to by
  // now, so that it keeps its pace.
  if (walk_) {
    walk_->catchUp();
    walk_->kill();
  }
  walk_ = rt::tween(this, rt::Seconds(rt::distance(position(), point) / pixelsPerSecond), {.x = point.x, .y = point.y},
                    {.ease = rt::ease::linear, .onComplete = std::move(onComplete)});
}

void BaseObject::stopMove() {
  if (walk_) walk_->kill();
  // Takes the position away from anyone else's tween as well.
  if (rt::isTweening(this)) rt::tween(this, 0s, {.x = x(), .y = y()});
}

std::optional<int> BaseObject::facingToward(rt::Point point) const {
  if (point.x == x()) return {};
  return point.x > x() ? Facing::kRight : Facing::kLeft;
}

// Only keeps the callback; nobody is made to walk here.
void BaseObject::call(const rt::Ref<BaseObject>&, Reached callback) { callBack_ = std::move(callback); }

void BaseObject::beApproached(const rt::Ref<BaseObject>& role, const rt::Callback<>& then) const {
  const rt::Point away = role->position() - position();
  if (away.length() <= kTalkingDistance) return then();
  // The goal lies on the role's side: for an object at (100,100) and a role at (300,100), the
  // factor is 50 / 200 and the role walks to (150,100). A length of 0 has returned above, so the
  // division is sound.
  role->move(position() + away * (kTalkingDistance / away.length()), then);
}

bool BaseObject::hitTestDistance(const rt::Ref<BaseObject>& other, double distance) const {
  const rt::Ref self(const_cast<BaseObject*>(this));
  return rt::distance(EffectHelper::getGlobalPoint(self), EffectHelper::getGlobalPoint(other)) < distance;
}

void BaseObject::addDistanceTrigger(const rt::Ref<BaseObject>& target, Trigger callback, int distance,
                                    TriggerMode mode) {
  const auto trigger = triggers_.emplace_back(rt::make<DistanceTrigger>());
  trigger->target = target;
  trigger->callback = std::move(callback);
  trigger->distance = distance;
  trigger->mode = mode;
  if (!poll_) poll_ = rt::make<rt::Timer>(40ms, rt::Callback<>(this, &BaseObject::pollTriggers));
  poll_->start();
}

void BaseObject::replaceDistanceTriggerTarget(const rt::Ref<BaseObject>& oldTarget,
                                              const rt::Ref<BaseObject>& newTarget) {
  // An empty old target matches every trigger, so with both empty all of them go.
  if (!newTarget) return removeDistanceTrigger(oldTarget);
  for (const auto& trigger : triggers_) {
    if (trigger->target == oldTarget) trigger->target = newTarget;
  }
}

void BaseObject::removeDistanceTrigger(const rt::Ref<BaseObject>& target, const Trigger& callback) {
  std::erase_if(triggers_, [&](const auto& trigger) {
    return (!target || trigger->target == target) && (!callback || trigger->callback == callback);
  });
  stopPollWhenIdle();
}

void BaseObject::stopPollWhenIdle() {
  if (poll_ && triggers_.empty()) poll_->stop();
}

void BaseObject::pollTriggers() {
  // A callback may remove triggers, its own among them.
  for (const auto& trigger : std::vector(triggers_)) {
    if (trigger->target && std::ranges::count(triggers_, trigger) > 0) poll(trigger);
  }
  stopPollWhenIdle();
}

void BaseObject::poll(const rt::Ref<DistanceTrigger>& trigger) {
  if (!hitTestDistance(trigger->target, trigger->distance)) {
    // Forgets the last meeting point, so that coming near again fires anew.
    trigger->meeting = {};
    return;
  }
  if (trigger->mode == TriggerMode::Once) {
    // Taken out before the call, so the callback finds it gone and may add a new one.
    std::erase(triggers_, trigger);
    return trigger->callback(this);
  }
  const rt::Point meeting = (position() + trigger->target->position()) * 0.5;
  // The midpoint stands for both positions. Objects at (100,100) and (160,100) give (130,100) and
  // fire; the next poll with the same point is quiet, and a step of the second to (150,100) gives
  // (125,100) and fires again.
  if (std::exchange(trigger->meeting, meeting) != meeting) trigger->callback(this);
}

rt::Ref<BaseObject> BaseObject::addMouseEvent(const PointerHandlers& handlers) {
  for (const auto& [type, handler] : {std::pair{rt::Press, handlers.press},
                                      {rt::Release, handlers.release},
                                      {rt::Click, handlers.click},
                                      {rt::Move, handlers.move},
                                      {rt::Over, handlers.over},
                                      {rt::Out, handlers.out}}) {
    if (handler) on(type, handler);
  }
  if (handlers.press || handlers.click) setButtonMode(true);
  return this;
}

void BaseObject::hideMarkers() {
  // Empty until the role layer has taken the object in.
  if (sceneMove) sceneMove->tips(false);
}

}  // namespace kesra

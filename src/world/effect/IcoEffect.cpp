/*
 * Flies, fades, blinks and greys display objects, including pictures and animations that must be
 * loaded first. The loading variants wait for their object and then pass it to MoveToPoint, which
 * places it under the root, tweens it and reports its arrival. A blink runs apart from that, as a
 * small object that schedules its own next tick.
 */
#include "world/effect/IcoEffect.h"

#include "engine/display/MovieClip.h"
#include "res/request/ResVO.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "ui/picture/ControlledAnimationSprite.h"
#include "world/effect/EffectHelper.h"

namespace kesra {
namespace {

/// One run of `setFlash`.
class BlinkingGlow : public rt::Object {
 public:
  BlinkingGlow(rt::Weak<rt::Node> object, const GlowBlink& blink)
      : object_(std::move(object)), blink_(blink), remaining_(blink.time), blur_(blink.size) {}

  // No one else holds this object: the pending callback carries it from tick to tick, and it ends
  // when a tick schedules no other.
  void awaitTick() { rt::after(blink_.speed, {this, &BlinkingGlow::tick}); }

 private:
  void tick() {
    // With a time of 2 s and a speed of 0.5 s, four ticks change the glow and the fifth ends the
    // run. An object that has gone ends it early.
    if (remaining_ <= 0s || !object_) return;
    remaining_ -= blink_.speed;
    if (blink_.type == GlowBlink::kBlink) {
      // The filter list is replaced as a whole, so the object's own filters do not outlast a
      // blink.
      object_->setFilters(object_->filters().empty() ? glow() : rt::Filters{});
    } else if (blink_.type == GlowBlink::kPulse) {
      pulse();
    }
    awaitTick();
  }

  void pulse() {
    blur_ += shrinking_ ? -1 : 1;
    // The blur turns round at both bounds. With size 6 and blur 3 it runs 5, 4, 3, 4, 5, 6, 5.
    shrinking_ = shrinking_ ? blur_ > blink_.blur : blur_ >= blink_.size;
    object_->setFilters(glow());
  }

  rt::Filters glow() const { return {rt::GlowFilter{.color = blink_.color, .blurX = blur_, .blurY = blur_}}; }

  rt::Weak<rt::Node> object_;
  GlowBlink blink_;
  rt::Seconds remaining_;
  double blur_;
  bool shrinking_ = true;
};

}  // namespace

void IcoEffect::MoveToPoint(const rt::Ref<rt::Node>& object, const Flight& flight) {
  if (flight.startPoint) object->setPosition(*flight.startPoint);
  // Read after the start point is applied, so a flight without an end point stays at its start.
  const rt::Point end = flight.endPoint.value_or(object->position());
  root_->addChild(object);

  // A change of scale moves the goal: an object reporting a width of 100 that goes from scale 1 to
  // 0.5 ends 50 pixels right of the end point. An unchanged scale adds nothing.
  const rt::TweenGoal goal{.x = end.x + object->width() * (object->scaleX() - flight.scale),
                           .y = end.y + object->height() * (object->scaleY() - flight.scale),
                           .scaleX = flight.scale,
                           .scaleY = flight.scale,
                           .alpha = flight.alpha};
  const auto arrive = [this, object, remove = flight.autoRemove, complete = pending(flight.moveComplete)] {
    // The fade only begins here, so the completion still finds the object on the stage.
    if (remove) fadeAway(object);
    complete(object);
  };
  // A time of zero or less becomes a tenth of a second.
  rt::tween(object, flight.time > 0s ? flight.time : rt::Seconds(0.1), goal,
            {.ease = flight.easing, .onComplete = {this, arrive}});
}

void IcoEffect::fadeAway(const rt::Ref<rt::Node>& object) {
  const auto remove = [object] {
    if (const auto clip = object.as<MovieClip>()) clip->stop();
    // Detached before alpha and scale are restored, so that it does not reappear at full strength;
    // afterwards it can be used again.
    object->detach();
    object->setAlpha(1);
    object->setScale(1);
  };
  rt::tween(object, 0.3s, {.alpha = 0}, {.onComplete = {this, remove}});
}

void IcoEffect::loadPictureInto(const rt::Ref<Sprite>& sprite, std::string_view path, const rt::Callback<>& then) {
  const auto loaded = [sprite, then](const rt::Ref<ResVO>& request) {
    // The picture goes in before the continuation runs, because a flight reads the sprite's size.
    sprite->addChild(rt::make<rt::Picture>(request->fileList.at(0)->image()));
    then();
  };
  EffectHelper::loadRes({this, loaded}, "IcoEffect", {{FileType::kImage, std::string(path)}});
}

void IcoEffect::MoveUrlImageToPoint(std::string_view picturePath, const Flight& flight) {
  const auto sprite = rt::make<Sprite>();
  // The captured owner is not used in the body; holding it keeps the completion's owner alive
  // while the picture loads.
  const auto fly = [this, sprite, flight, owner = flight.moveComplete.owner()] { MoveToPoint(sprite, flight); };
  loadPictureInto(sprite, picturePath, {this, fly});
}

rt::Ref<Sprite> IcoEffect::playUrlImage(std::string_view picturePath, rt::Seconds time, const rt::TweenGoal& goal) {
  const auto sprite = rt::make<Sprite>();
  // The sprite is returned empty and gets its picture later. Nothing here detaches it after the
  // tween, so that is left to the caller.
  root_->addChild(sprite);
  loadPictureInto(sprite, picturePath, {this, [sprite, time, goal] { rt::tween(sprite, time, goal); }});
  return sprite;
}

void IcoEffect::CASMoveToPointByXML(int id, const Flight& flight, const PlayerCallback& onReady) {
  const auto fly = [this, flight, ready = pending(onReady)](const rt::Ref<ControlledAnimationSprite>& player) {
    MoveToPoint(player, flight);
    // Called as the flight sets off, not on arrival, when the player is already under the root.
    ready(player);
  };
  EffectHelper::sceneEffect()->playXmlControlledEffect(id, flight.startPoint, {this, fly});
}

void IcoEffect::MCMoveToPointByXML(int id, const Flight& flight, bool loop, const ClipCallback& onStart) {
  // The flight starts from the clip's own start callback, since there is no clip to move before
  // that.
  const auto fly = [this, flight, started = pending(onStart)](const rt::Ref<MovieClip>& clip) {
    MoveToPoint(clip, flight);
    started(clip);
  };
  EffectHelper::sceneEffect()->playXmlEffect(id, {.point = flight.startPoint, .loop = loop, .onStart = {this, fly}});
}

void IcoEffect::setFlash(const rt::Ref<rt::Node>& object, const GlowBlink& blink) {
  // A speed of zero would never use up the time, so the ticks would go on for as long as the
  // object exists.
  if (blink.speed > 0s) rt::make<BlinkingGlow>(object, blink)->awaitTick();
}

void IcoEffect::gray(const rt::Ref<rt::Node>& object, bool grey) {
  // Saturation 0 is fully grey and 1 restores the colours, so the same call works both ways.
  rt::tween(object, 0.3s, {.saturation = grey ? 0 : 1});
}

}  // namespace kesra

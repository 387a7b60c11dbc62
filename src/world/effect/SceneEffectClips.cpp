/*
 * Loads effect bundles and plays them in the root as clips or as controlled players. An effect's
 * id leads to a bundle path, the loaded atlas becomes a clip, and startInRoot places it before
 * playMC puts it on the shared clock. When a clip that does not loop shows its last frame, it
 * leaves the clock, the caller's `onEnd` runs, and a clip still in the root is detached.
 */
#include <memory>
#include <utility>

#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "ui/picture/ControlledAnimationSprite.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/SceneEffect.h"

namespace kesra {
namespace {

/// Without extension; empty when the effect has no row.
std::string bundleOfEffect(int id) {
  return rt::toText(XMLHelper::getData("SceneSystem_AnimationResources", id)["Animation_Resources"]);
}

rt::Ref<MovieClip> effectClipOf(const rt::Ref<TextureAtlas>& atlas) {
  // A missing atlas is answered with a clip without frames, which then ends at once, so a caller
  // waiting for `onEnd` is still told.
  const auto clip = atlas ? atlas->mc(SceneEffect::kClipRate) : rt::make<MovieClip>();
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  return clip;
}

rt::Point centredOnScreen(const MovieClip& clip) {
  const rt::Rect view = FZObj::getInstance()->viewPort;
  // Halved in whole pixels: 1001 less a clip of 300 leaves 701, so the clip starts at 350, plus
  // the view port's offset.
  return {(rt::toInt(rt::stage()->stageWidth() - clip.frameWidth()) >> 1) + view.x,
          (rt::toInt(rt::stage()->stageHeight() - clip.frameHeight()) >> 1) + view.y};
}

/// Runs `step` once, when the clip shows its last frame.
void onLastFrame(const rt::Ref<MovieClip>& clip, const ClipCallback& step) {
  const int last = clip->numFrames() - 1;
  if (last < 0) {
    step(clip);
  } else if (last == 0) {
    // A clip that never changes its frame runs no script.
    rt::after(rt::Seconds(clip->totalTime()), {clip, [step, self = rt::Weak(clip)] { step(self); }});
  } else {
    clip->setFrameScript(last, {clip, [step, last](const rt::Ref<MovieClip>& self) {
                                  self->setFrameScript(last, {});
                                  step(self);
                                }});
  }
}

}  // namespace

void SceneEffect::playAnimation(std::string_view picturePath, std::string_view, const ClipPlay& play) {
  // The two owners are captured only to keep them alive while the bundle loads; the callbacks
  // themselves travel inside `play`.
  const auto loaded = [this, play, startOwner = play.onStart.owner(),
                       endOwner = play.onEnd.owner()](const rt::Ref<TextureAtlas>& atlas) { playLoaded(atlas, play); };
  EffectHelper::loadAnimation(picturePath, {this, loaded});
}

void SceneEffect::playLoaded(const rt::Ref<TextureAtlas>& atlas, const ClipPlay& play) {
  const auto clip = effectClipOf(atlas);
  releaseWhenDropped(clip);
  clip->setPosition(play.point ? *play.point : centredOnScreen(*clip));
  startInRoot(clip, play);
  // Comes last, so the callback may move the clip out of the root. For a clip without frames that
  // does not loop, `onEnd` has already run by now.
  play.onStart(clip);
}

// The clock is all that holds a dropped clip, and the clip all that holds its frames.
void SceneEffect::releaseWhenDropped(const rt::Ref<MovieClip>& clip) {
  // The listener belongs to the clip itself, so a strong reference in it would keep the clip alive
  // for good.
  const rt::Callback<> release{clip, [self = rt::Weak(clip)] {
                                 // Checked a second after the removal, so a clip that was merely
                                 // moved to another parent stays on the clock.
                                 if (!self->parent()) FZObj::getInstance()->mJuggler->remove(self);
                               }};
  clip->on(rt::RemovedFromStage, {this, [release] { rt::after(1s, release); }});
}

void SceneEffect::playAnimationByTextureAtlas(const rt::Ref<TextureAtlas>& atlas, const ClipPlay& play) {
  const auto clip = effectClipOf(atlas);
  // On a stage 1000 wide a clip of 200 leaves 800 free and stands at 200.
  const auto quarter = [](double free) -> double { return rt::toInt(free) >> 2; };
  clip->setPosition(play.point.value_or(rt::Point{quarter(rt::stage()->stageWidth() - clip->width()),
                                                  quarter(rt::stage()->stageHeight() - clip->height())}));
  startInRoot(clip, play);
}

void SceneEffect::startInRoot(const rt::Ref<MovieClip>& clip, const ClipPlay& play) {
  root_->addChild(clip);
  const auto end = [this, onEnd = pending(play.onEnd)](const rt::Ref<MovieClip>& ended) {
    onEnd(ended);
    // `onEnd` may have taken the clip to another parent; then it stays there.
    if (ended->parent() == root_) ended->detach();
  };
  playMC(clip, {.loop = play.loop, .onEnd = {this, end}});
}

void SceneEffect::playMC(const rt::Ref<MovieClip>& clip, const ClipPlay& play) {
  const auto clock = FZObj::getInstance()->mJuggler;
  clip->setLoop(play.loop);
  // A clip that is already playing is taken off first, so it is not on the clock twice.
  clock->remove(clip);
  clock->add(clip);
  if (play.point) clip->setPosition(*play.point);
  // A looping clip has no end to watch for, so its `onEnd` is never called.
  if (play.loop) return;

  onLastFrame(clip, {this, [onEnd = pending(play.onEnd)](const rt::Ref<MovieClip>& ended) {
                       // Taken off the clock before `onEnd`, so a callback that plays the clip
                       // again is not undone.
                       FZObj::getInstance()->mJuggler->remove(ended);
                       onEnd(ended);
                     }});
}

void SceneEffect::playControlledAnimation(std::string_view picturePath, std::string_view xmlPath,
                                          std::optional<rt::Point> point, const PlayerCallback& onReady) {
  using Player = rt::Ref<ControlledAnimationSprite>;
  // A cached bundle is ready before the player is handed back, and `onReady` may take the player elsewhere.
  const auto placeOnce = [this, point, placed = std::make_shared<bool>(false)](const Player& player) {
    // The flag is shared because the lambda is copied into `ready`. A second placing would pull
    // the player back into the root after `onReady` had moved it, as the training ball does.
    if (std::exchange(*placed, true)) return;
    if (point) player->setPosition(*point);
    root_->addChild(player);
  };
  const auto ready = [placeOnce, tell = pending(onReady)](const Player& player) {
    placeOnce(player);
    tell(player);
  };
  // When the bundle still has to load, this places the player at once and `ready` later only tells
  // the caller. When it is cached, `ready` has done both, and this call changes nothing.
  placeOnce(ControlledAnimationSprite::paseUrlData(picturePath, xmlPath, {this, ready}));
}

void SceneEffect::playXmlEffect(int id, const ClipPlay& play) {
  const std::string bundle = bundleOfEffect(id);
  // Without a row none of the callbacks run, so a caller must not depend on `onEnd` to go on.
  if (!bundle.empty()) playAnimation(bundle + ".png", bundle + ".xml", play);
}

void SceneEffect::playXmlControlledEffect(int id, std::optional<rt::Point> point, const PlayerCallback& onReady) {
  const std::string bundle = bundleOfEffect(id);
  if (!bundle.empty()) playControlledAnimation(bundle + ".png", bundle + ".xml", point, onReady);
}

}  // namespace kesra

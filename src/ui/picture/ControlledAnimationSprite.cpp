/*
 * Switches one clip between the animations of an atlas and copes with the atlas coming late. Both
 * factories end in takeAtlas, which stores the atlas and replays the key that goTo had to put by.
 * goTo takes the clip off the juggler, points it at the key, and puts it back with the loop and
 * play state kept in the fields. Leaving the stage starts a delayed check that lets go of atlas
 * and clip together.
 */
#include "ui/picture/ControlledAnimationSprite.h"

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/animation/AnimationFileVO.h"
#include "res/animation/AnimationManager.h"
#include "runtime/core/Error.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"

namespace kesra {
namespace {

// The first rate goes with making a clip, the later one with switching a clip that already exists.
constexpr int kFirstSwitchRate = 36;
constexpr int kLaterSwitchRate = 24;

}  // namespace

rt::Ref<ControlledAnimationSprite> ControlledAnimationSprite::paseUrlData(std::string_view img, std::string_view,
                                                                          Ready complete) {
  const auto sprite = rt::make<ControlledAnimationSprite>();
  const auto onLoaded = [sprite, complete](const rt::Ref<AnimationFileVO>& file) {
    sprite->takeAtlas(file);
    if (sprite->atlas_) complete(sprite);
  };
  // The name is cut at its last dot: "a/b.png" loads "a/b", and a name without a dot is used
  // whole.
  AnimationManager::getInstance()->loadAnimationRes(
      AnimationFileVO::createAFV(img.substr(0, img.rfind('.')), AnimationFileVO::kAtlas, {sprite, onLoaded}));
  return sprite;
}

rt::Ref<ControlledAnimationSprite> ControlledAnimationSprite::paseResVO(const rt::Ref<AnimationFileVO>& resvo) {
  auto sprite = rt::make<ControlledAnimationSprite>();
  sprite->takeAtlas(resvo);
  resvo->dispose();
  return sprite;
}

ControlledAnimationSprite::~ControlledAnimationSprite() {
  // The juggler is held weakly and may be gone before the sprite.
  if (clock_ && mc_) clock_->remove(mc_);
}

void ControlledAnimationSprite::onMade() {
  Sprite::onMade();
  clock_ = FZObj::getInstance()->mJuggler;
  on(rt::RemovedFromStage, {this, [this] { rt::after(1s, {this, &ControlledAnimationSprite::freeAtlasIfDetached}); }});
}

void ControlledAnimationSprite::takeAtlas(const rt::Ref<AnimationFileVO>& resvo) {
  atlas_ = resvo->textureAtlas;
  // The key is cleared before it is replayed, so it plays once; if the atlas is null, goTo puts it
  // by again.
  if (const auto key = std::exchange(goto_, std::nullopt)) goTo(*key);
}

void ControlledAnimationSprite::goTo(std::string_view key) {
  // One key is kept: goTo("a") and then goTo("b") before the atlas comes plays "b".
  if (!atlas_) {
    goto_ = key;
    return;
  }
  // pointClipAt may replace the clip, and the old one would then stay on the juggler.
  if (mc_) clock_->remove(mc_);
  pointClipAt(key);
  mc_->setLoop(loop_);
  clock_->add(mc_);
  // A stop() made before there was a clip takes effect here.
  if (!playing_) mc_->stop();
}

void ControlledAnimationSprite::pointClipAt(std::string_view key) {
  try {
    if (mc_) return mc_->updateMCByNodeName(key, kLaterSwitchRate);
    mc_ = atlas_->getMCByNodeName(key, kFirstSwitchRate);
  } catch (const rt::Error&) {
    // The rate must be chosen before mc_ is overwritten, since it depends on whether a clip
    // existed.
    const auto allFrames = atlas_->mc(mc_ ? kLaterSwitchRate : kFirstSwitchRate);
    if (mc_) mc_->detach();
    mc_ = allFrames;
  }
  addChild(mc_);
}

void ControlledAnimationSprite::stop() {
  playing_ = false;
  if (mc_) mc_->stop();
}

void ControlledAnimationSprite::play() {
  playing_ = true;
  if (mc_) mc_->play();
}

void ControlledAnimationSprite::freeAtlasIfDetached() {
  if (parent() || !atlas_) return;
  // Let go of, not disposed: sprites that were loaded together share one atlas, and the others still switch in it.
  atlas_.reset();
  if (const auto clip = std::exchange(mc_, nullptr)) {
    clock_->remove(clip);
    clip->removeFromParent();
  }
}

}  // namespace kesra

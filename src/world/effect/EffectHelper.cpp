/*
 * Hands out the shared effect objects and offers the helpers they have in common: stage points and
 * loading. The root passed in at the start becomes the layer that the drawing effects add their
 * objects to, so the accessors must keep returning the same instances that were given it. The
 * effects also call back into these helpers to load pictures and to find where a button is.
 */
#include "world/effect/EffectHelper.h"

#include "mdata/Core.h"
#include "res/Res.h"
#include "res/request/ResVO.h"
#include "runtime/core/App.h"
#include "runtime/display/Container.h"
#include "world/effect/AddDigitalEffect.h"

namespace kesra {

// The sound effect gets no root here; the number effect does, although it has no accessor in this
// class.
void EffectHelper::init(const rt::Ref<rt::Container>& root) {
  textEffect()->init(root);
  sceneEffect()->init(root);
  buttonShowEffect()->init(root);
  icoEffect()->init(root);
  AddDigitalEffect::instance()->init(root);
}

rt::Ref<TextEffect> EffectHelper::textEffect() { return &rt::instance<TextEffect>(); }

rt::Ref<IcoEffect> EffectHelper::icoEffect() { return &rt::instance<IcoEffect>(); }

rt::Ref<SceneEffect> EffectHelper::sceneEffect() { return &rt::instance<SceneEffect>(); }

rt::Ref<SoundEffect> EffectHelper::soundEffect() { return SoundEffect::getInstance(); }

rt::Ref<ButtonShowEffect> EffectHelper::buttonShowEffect() { return &rt::instance<ButtonShowEffect>(); }

rt::Point EffectHelper::getGlobalPoint(const rt::Ref<rt::Node>& sprite) {
  if (!sprite || !sprite->isOnStage() || !sprite->parent()) return {};
  // A position is expressed in the parent's coordinates, so the parent converts it, not the
  // sprite.
  return sprite->parent()->localToGlobal(sprite->position());
}

rt::Point EffectHelper::getCenterGlobalPoint(const rt::Ref<rt::Node>& sprite) {
  if (!sprite || !sprite->isOnStage() || !sprite->parent()) return {};
  // A sprite at x 40 that is 90 wide gives 40 + 22 = 62 in its parent, before the conversion.
  return sprite->parent()->localToGlobal(
      {sprite->x() + (rt::toInt(sprite->width()) >> 2), sprite->y() + (rt::toInt(sprite->height()) >> 2)});
}

void EffectHelper::loadRes(rt::Callback<void(const rt::Ref<ResVO>&)> callback, std::string_view key,
                           const std::vector<File>& files) {
  // The callback is bound when the request is made, and the files are added before it is sent.
  const auto request = ResVO::createResLoad(ResVO::uniqueKey(key), std::move(callback));
  for (const File& file : files) request->addFile(file.type, file.path);
  request->send();
}

void EffectHelper::loadAnimation(std::string_view path,
                                 const rt::Callback<void(const rt::Ref<TextureAtlas>&)>& onComplete) {
  Core::res().loadTextureAtlas(path, onComplete);
}

}  // namespace kesra

/*
 * Loads an animation bundle by its path without the extension, so "animation/a.png" asks for
 * "animation/a", and passes the answer's atlas to the callback.
 */
#include "res/Res.h"

#include "res/animation/AnimationManager.h"

namespace kesra {

void Res::loadTextureAtlas(std::string_view path, const AtlasCallback& callback) {
  const auto forward = [callback, owner = callback.owner()](const rt::Ref<AnimationFileVO>& answer) {
    callback(answer->textureAtlas);
  };
  AnimationManager::getInstance()->loadAnimationRes(
      AnimationFileVO::createAFV(path.substr(0, path.rfind('.')), AnimationFileVO::kAtlas, {this, forward}));
}

}  // namespace kesra

/*
 * Loads a walk marker's looping clip on demand and adopts it as a child once it starts.
 */
#include "world/scene/layer/CursorMC.h"

#include "engine/display/MovieClip.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/SceneEffect.h"

namespace kesra {

CursorMC::CursorMC(int kind) : kind_(kind) {
  setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void CursorMC::initUI() {
  // Set before the clip arrives, so repeated calls in the meantime do not add a second one.
  if (std::exchange(started_, true)) return;
  const auto adopt = [this](const rt::Ref<MovieClip>& clip) {
    clip->setY(kind_ == kTap ? 20 : 10);
    addChild(clip);
  };
  const std::string bundle = kind_ == kTap ? "animation/cursor" : "animation/pin";
  EffectHelper::sceneEffect()->playAnimation(bundle + ".png", bundle + ".xml",
                                             {.point = rt::Point{}, .loop = true, .onStart = {this, adopt}});
}

}  // namespace kesra

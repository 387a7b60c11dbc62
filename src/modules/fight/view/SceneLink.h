#pragma once

#include "runtime/core/Object.h"

namespace rt {
class Container;
}  // namespace rt

namespace kesra {
class GameScene;
}

/// The scene that lies under a fight.
namespace kesra::fight::SceneLink {

/// The scene that a replay page makes for itself; it serves when there is no live one.
rt::Weak<GameScene>& replayScene();
/// The layer between the sky and the ground; empty without a scene.
rt::Ref<rt::Container> interBG();
/// 0 without a scene.
int sceneID();

}  // namespace kesra::fight::SceneLink

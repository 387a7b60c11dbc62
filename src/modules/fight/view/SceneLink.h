#pragma once

#include <optional>

#include "runtime/core/Object.h"

namespace rt {
class Container;
class TextBox;
}  // namespace rt

namespace kesra {
class GameScene;
}

/// All that the fight's view takes from the scene under it.
namespace kesra::fight::SceneLink {

/// The scene that a replay page makes for itself; it serves when there is no live one.
rt::Weak<GameScene>& replayScene();
/// The layer between the sky and the ground; empty without a scene.
rt::Ref<rt::Container> interBG();
/// 0 without a scene.
int sceneID();

/// Gives the label the style of the scene's names. False when the scene has stored none.
bool applyNameStyle(rt::TextBox& label);
/// Where a partner's name stands, from its feet.
std::optional<int> nameY(int partnerID);

}  // namespace kesra::fight::SceneLink

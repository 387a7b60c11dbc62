/*
 * Finds the scene under a fight: the live game scene comes first, then the replay scene, and
 * callers get an empty result when neither exists.
 */
#include "modules/fight/view/SceneLink.h"

#include "data/model/vo/sheetvo/SceneSheets.h"
#include "runtime/core/App.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/BaseLayer.h"

namespace kesra::fight::SceneLink {
namespace {

struct ReplayPage {
  rt::Weak<GameScene> scene;
};

rt::Ref<GameScene> currentScene() {
  const auto live = SceneUtils::gameScene();
  return live ? live : replayScene().lock();
}

}  // namespace

// Callers assign through this reference; being weak, it does not keep the scene alive.
rt::Weak<GameScene>& replayScene() { return rt::instance<ReplayPage>().scene; }

rt::Ref<rt::Container> interBG() {
  const auto scene = currentScene();
  return scene ? scene->interBG() : nullptr;
}

int sceneID() {
  const auto scene = currentScene();
  return scene && scene->sceneInfo() ? scene->sceneInfo()->Scene_ID : 0;
}

}  // namespace kesra::fight::SceneLink

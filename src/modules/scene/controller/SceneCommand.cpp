/*
 * Puts the game screen into its container, then registers the commands, the proxy and the two
 * mediators that run it. Later load requests come back to the same command, which hands them to
 * the proxy registered here.
 */
#include "modules/scene/controller/SceneCommand.h"

#include "modules/scene/model/SceneProxy.h"
#include "modules/scene/view/SceneMapMediator.h"
#include "modules/scene/view/SceneMediator.h"
#include "runtime/mvc/Facade.h"
#include "world/screen/ScenePanel.h"

namespace kesra::scene {

void SceneCommand::execute(const rt::Notification& notification) {
  if (notification.name == SCENE_INIT_CMD) {
    start(notification.body.cast<Sprite>());
  } else if (notification.name == SCENE_LOAD_FILES_CMD) {
    rt::facade().retrieveProxy<SceneProxy>()->loadFiles(notification.body);
  }
}

void SceneCommand::start(const rt::Ref<Sprite>& container) {
  const auto panel = rt::make<ScenePanel>();
  container->addChild(panel);

  rt::Facade& facade = rt::facade();
  facade.registerCommand<SceneCommand>(SCENE_DEL_CMD);
  facade.registerCommand<SceneCommand>(SCENE_LOAD_FILES_CMD);
  facade.registerProxy(rt::make<SceneProxy>());
  facade.registerMediator(rt::make<SceneMediator>(panel));

  const auto mapMediator = rt::make<SceneMapMediator>(panel->sceneMapWin());
  mapMediator->setScenePanel(panel);
  // Comes after SceneMediator: on registration this one asks for the scene to be shown, and
  // SceneMediator is the listener that answers.
  facade.registerMediator(mapMediator);
}

}  // namespace kesra::scene

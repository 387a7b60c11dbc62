/*
 * Turns a row of the module table into a running module. A row is first checked against the build,
 * then either handed to its own placing function or started by registering its init command and
 * sending it at once with the body that its place names. The registered command itself is the mark
 * that a module has been started, so no separate flag is kept.
 */
#include "modules/scene/controller/ModuleRow.h"

#include "data/model/ClientConfigVO.h"
#include "ui/basic/Requests.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/layer/BaseLayer.h"
#include "world/screen/ScenePanel.h"

namespace kesra::scene {
namespace {

rt::Ref<Sprite> newBaseSprite(ScenePanel& screen) {
  auto sprite = rt::make<Sprite>();
  screen.basePopCon->addChild(sprite);
  return sprite;
}

rt::Value bodyFor(Place place, ScenePanel& screen) {
  switch (place) {
    case Place::Nowhere:
      break;
    case Place::PopCon:
      return screen.popCon;
    case Place::BasePopCon:
      return screen.basePopCon;
    case Place::MainMenuCon:
      return screen.mainMenuCon;
    case Place::ForcesWarCon:
      return screen.forcesWarCon;
    case Place::TaskTracerLayer:
      return screen.taskTracerLayer;
    case Place::NpcCon:
      return screen.npcCon;
    case Place::TipCon:
      return screen.tipCon;
    case Place::Chat:
      return isWebBuild() ? screen.chatCon : screen.taskTracerLayer;
    case Place::SceneFight:
      return screen.sceneMapWin()->gameScene->sceneFight();
    case Place::NewSprite:
      return newBaseSprite(screen);
    case Place::Stage:
      return rt::make<CreatePanelVo>(screen.popCon);
    case Place::BaseStage:
      return rt::make<CreatePanelVo>(newBaseSprite(screen));
  }
  return {};
}

}  // namespace

bool ModuleRow::start(const rt::Value& body) const {
  if (rt::facade().hasCommand(notification)) return false;
  rt::facade().registerCommand(notification, command);
  rt::sendNotification(notification, body);
  return true;
}

void ModuleRow::start(ScenePanel& screen) const {
  if (builds == Builds::TouchOnly && isWebBuild()) return;
  // These rows leave no command behind, so they are placed again on every call.
  if (placeDirectly) {
    placeDirectly(screen);
  } else if (!rt::facade().hasCommand(notification)) {
    // The command is looked up before bodyFor runs, because NewSprite and BaseStage add a sprite
    // to the screen while the body is built.
    start(bodyFor(place, screen));
  }
}

}  // namespace kesra::scene

/*
 * Clears the bracket and the report off the screen, swaps the scene for the one the influence
 * sheet names, and only then tells the fight module to play the recorded fight. The release name
 * travels with the fight id as an owned string.
 */
#include "modules/crossserverwar/view/CrossServerReplay.h"

#include "data/model/MainType.h"
#include "data/utils/XMLHelper.h"
#include "modules/fight/model/FightNote.h"
#include "runtime/mvc/Facade.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/role/TransferMC.h"

namespace kesra::crossserverwar {

void showBattleScene() {
  const int scene = rt::toInt(XMLHelper::getData("InfluenceSystem_InfluenceConfig", 1)["Secen_BattleID"]);
  const auto window = SceneUtils::gameSceneInstance();
  // Without a scene window the backdrop is skipped, but startReplay still sends the fight.
  if (!window) return;
  window->updateScene(scene);
  if (const auto shown = SceneUtils::gameScene()) shown->layerVisible(false, "role");
  window->transferMC->setVisible(false);
}

void startReplay(std::string_view reportType, double fightID, std::string_view release) {
  rt::sendNotification(MainType::HIDE, {}, MainType::CROSS_SERVER_WAR_INFO);
  rt::sendNotification(MainType::HIDE, {}, reportType);
  showBattleScene();
  rt::sendNotification(fight::FightNote::CROSS_SERVER_WAR_START, rt::ValueList{fightID, std::string(release)});
}

}  // namespace kesra::crossserverwar

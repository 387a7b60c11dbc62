/*
 * Recognises the replay mode by a launch parameter and builds the scene for it, starting just the
 * modules listed here.
 */
#include "shell/main/Replay.h"

#include "modules/fight/model/FightNote.h"
#include "modules/fight/view/FightContainer.h"
#include "res/icon/QelModuleInitCommand.h"
#include "res/loading/ResMediator.h"
#include "runtime/host/Page.h"
#include "shell/ModuleTable.h"
#include "shell/main/MainPanel.h"
#include "ui/tips/TipsCommand.h"
#include "ui/utils/DisplayHelper.h"
#include "world/scene/GameScene.h"
#include "world/scene/layer/BaseLayer.h"

namespace kesra::main {

// A missing parameter and an empty one both mean no replay.
bool isReplay() { return !rt::launchParameter("fighterID").value_or("").empty(); }

void gotoReplay(MainPanel& panel) {
  const auto scene = rt::make<GameScene>();
  fight::FightContainer::m_GameScene() = scene;
  panel.addChild(scene);
  panel.addChild(scene->sceneFight());
  // The container is added after the scene, so the tips lie above the fight.
  ModuleTable::start(TipsCommand::TIPS_INIT_CMD, panel.addContainer());
  ModuleTable::start(fight::FightNote::FIGHT_MODULE_INIT_CMD, scene->sceneFight());
  ModuleTable::start(QelModuleInitCommand::NAME);

  // Sent after the modules have started, so that they are there to receive it.
  rt::sendNotification(fight::FightNote::LINK_REPLAY_START);
  DisplayHelper::showStatusInfo(false);
  rt::sendNotification(ResMediator::HIDDEN_BIG_BG, 0);
}

}  // namespace kesra::main

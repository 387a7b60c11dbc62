#include "shell/main/Replay.h"

#include "res/icon/QelModuleInitCommand.h"
#include "res/loading/ResMediator.h"
#include "runtime/host/Page.h"
#include "shell/ModuleTable.h"
#include "shell/main/MainPanel.h"
#include "ui/utils/DisplayHelper.h"
#include "world/scene/GameScene.h"

namespace kesra::main {

bool isReplay() { return !rt::launchParameter("fighterID").value_or("").empty(); }

void gotoReplay(MainPanel& panel) {
  const auto scene = rt::make<GameScene>();
  panel.addChild(scene);
  panel.addChild(scene->sceneFight());
  ModuleTable::start("tips_init_cmd", panel.addContainer());
  ModuleTable::start("fight_module_init_cmd", scene->sceneFight());
  ModuleTable::start(QelModuleInitCommand::NAME);

  rt::sendNotification("FightStart");
  DisplayHelper::showStatusInfo(false);
  rt::sendNotification(ResMediator::HIDDEN_BIG_BG, 0);
}

}  // namespace kesra::main

#include "shell/Wiring.h"

#include "runtime/core/App.h"
#include "shell/ModuleTable.h"
#include "shell/game/GameCommand.h"
#include "ui/UiHooks.h"

namespace kesra {

void wireClient() {
  installUiHooks();
  rt::instance<scene::Modules>() = ModuleTable::sceneModules();
  rt::facade().registerCommand<game::GameCommand>(game::GameCommand::GAME_INIT_CMD);
}

}  // namespace kesra

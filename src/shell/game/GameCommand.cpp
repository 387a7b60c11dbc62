/*
 * Brings up the game shell below the root container, and afterwards passes actions on to
 * GameProxy. One class answers both notifications: start() registers it for the action name, so
 * actions are relayed once the shell has begun to start. The mediator registered at the end
 * doubles as the sign that the shell is running.
 */
#include "shell/game/GameCommand.h"

#include "mdata/SwapCommands.h"
#include "mdata/SwapNoteStr.h"
#include "res/loading/ResCommand.h"
#include "runtime/mvc/Facade.h"
#include "shell/game/GameMediator.h"
#include "shell/game/GamePanel.h"
#include "shell/game/GameProxy.h"
#include "ui/mhelper/MHelperInitCommand.h"

namespace kesra::game {

void GameCommand::execute(const rt::Notification& notification) {
  if (notification.name == GAME_INIT_CMD) {
    start(notification.body.cast<Sprite>());
  } else if (notification.body) {
    relay(notification.body);
  }
}

void GameCommand::start(const rt::Ref<Sprite>& root) {
  rt::Facade& facade = rt::facade();
  // After a refused login the shell runs already, its first loading step done: only the connection is new, to the
  // server now chosen.
  if (facade.hasMediator(GameMediator::NAME)) return rt::sendNotification(SwapNoteStr::GET_CONFIG_XML_BACK);
  facade.registerCommand<ResInitCommand>(ResInitCommand::NAME);
  facade.registerCommand<SwapInitCommand>(SwapNoteStr::SWAP_INIT_COMMAND);
  facade.registerCommand<MHelperInitCommand>(MHelperInitCommand::M_HELPER_INIT_CMD);
  facade.registerCommand<GameCommand>(GAME_ACTION_CMD);

  const auto panel = rt::make<GamePanel>();
  // Index 0 puts the panel beneath whatever else the root holds.
  root->addChildAt(panel, 0);

  // These go out after the registrations above, since a notification reaches a command only if it
  // is registered by then.
  rt::sendNotification(ResInitCommand::NAME, root);
  rt::sendNotification(SwapNoteStr::SWAP_INIT_COMMAND, root);
  rt::sendNotification(MHelperInitCommand::M_HELPER_INIT_CMD, root);

  facade.registerProxy(rt::make<GameProxy>());
  // Last, because registering the mediator runs its onRegister(), which begins the loading and
  // relies on the commands set up before.
  facade.registerMediator(rt::make<GameMediator>(panel));
}

void GameCommand::relay(const rt::Value& action) {
  const auto proxy = rt::facade().retrieveProxy<GameProxy>();
  const int actionType = rt::toInt(action["actionType"]);
  if (actionType == kLoadFiles) proxy->loadStartFiles(action["data"]);
  if (actionType == kSendMessage) proxy->sendDataToSocket(action["data"].cast<MessageVO>());
}

}  // namespace kesra::game

/*
 * Puts the menu's parts in place in one run: the proxy first, then the panel, which is added to
 * the container from the note's body and handed to its mediator, then the commands for sending and
 * for replies, and last the player's sound setting.
 */
#include "modules/newmainmenu/controller/NewMainMenuCommand.h"

#include "modules/newmainmenu/controller/MessageCommands.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mediator/NewMainMenuMediator.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/PlayerSwitches.h"

namespace kesra::newmainmenu {

void NewMainMenuCommand::execute(const rt::Notification& note) {
  rt::facade().registerProxy(rt::make<NewMainMenuProxy>());
  const auto panel = rt::make<NewMainMenuPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<NewMainMenuMediator>(panel));
  rt::facade().registerCommand<NewMainMenuSendMsgCommand>(MenuNote::SEND_MESSAGE);
  registerReplyCommands();
  PlayerSwitches::applySound();
}

}  // namespace kesra::newmainmenu

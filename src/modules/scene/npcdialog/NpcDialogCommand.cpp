/*
 * Builds the NPC dialog and registers what serves it, itself included, as the handler of the
 * portrait requests. Any name other than that request counts as the init command.
 */
#include "modules/scene/npcdialog/NpcDialogCommand.h"

#include "modules/scene/npcdialog/NpcDialogMediator.h"
#include "modules/scene/npcdialog/NpcDialogPanel.h"
#include "modules/scene/npcdialog/NpcDialogProxy.h"
#include "runtime/mvc/Facade.h"

namespace kesra::scene {

void NpcDialogCommand::execute(const rt::Notification& notification) {
  rt::Facade& facade = rt::facade();
  if (notification.name == NPC_DIALOG_RES_SEND)
    return facade.retrieveProxy<NpcDialogProxy>()->loadFiles(notification.body);

  const auto panel = rt::make<NpcDialogPanel>();
  // This branch needs a container as the body, whereas the one above takes a load request.
  notification.body.cast<rt::Container>()->addChild(panel);
  facade.registerCommand<NpcDialogCommand>(NPC_DIALOG_RES_SEND);
  facade.registerProxy(rt::make<NpcDialogProxy>());
  facade.registerMediator(rt::make<NpcDialogMediator>(panel->npcDialogWin()));
}

}  // namespace kesra::scene

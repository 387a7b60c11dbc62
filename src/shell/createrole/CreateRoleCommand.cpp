/*
 * Builds the creation module on its init notification and takes it apart on the removal one, whose
 * command is registered only while the module stands.
 */
#include "shell/createrole/CreateRoleCommand.h"

#include "runtime/mvc/Facade.h"
#include "shell/createrole/CreateRoleMediator.h"
#include "shell/createrole/CreateRolePanel.h"
#include "shell/createrole/CreateRoleProxy.h"

namespace kesra::createrole {

void CreateRoleCommand::execute(const rt::Notification& notification) {
  rt::Facade& facade = rt::facade();
  if (notification.name == REMOVE_CREATE_MOD) {
    facade.removeCommand(REMOVE_CREATE_MOD);
    facade.removeMediator(CreateRoleMediator::NAME);
    facade.removeProxy(CreateRoleProxy::NAME);
    return;
  }
  const auto panel = rt::make<CreateRolePanel>();
  notification.body.cast<Sprite>()->addChild(panel);
  // Registration runs the mediator's onRegister, which opens the window at once, so the panel is
  // already in its container by now.
  facade.registerMediator(rt::make<CreateRoleMediator>(panel));
  facade.registerProxy(rt::make<CreateRoleProxy>());
  facade.registerCommand<CreateRoleCommand>(REMOVE_CREATE_MOD);
}

}  // namespace kesra::createrole

/*
 * Handles two notifications with one class: removal is told by its name, and whatever else arrives
 * builds the module. Building registers the removal command, and removal takes it away again.
 */
#include "shell/login/LoginCommand.h"

#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Proxy.h"
#include "shell/login/LoginMediator.h"
#include "shell/login/LoginPanel.h"

namespace kesra::login {
namespace {

/// The module has no data to keep.
struct LoginProxy : rt::Proxy {
  static constexpr char NAME[] = "LoginProxy";
  LoginProxy() : rt::Proxy(NAME) {}
};

}  // namespace

void LoginCommand::execute(const rt::Notification& notification) {
  rt::Facade& facade = rt::facade();
  if (notification.name == REMOVE_LOGIN_MOD) {
    facade.removeCommand(REMOVE_LOGIN_MOD);
    // The panel is not touched here, since LoginMediator::onRemove clears it.
    facade.removeMediator(LoginMediator::NAME);
    facade.removeProxy(LoginProxy::NAME);
    return;
  }
  const auto panel = rt::make<LoginPanel>();
  notification.body.cast<Sprite>()->addChild(panel);
  facade.registerProxy(rt::make<LoginProxy>());
  facade.registerMediator(rt::make<LoginMediator>(panel));
  facade.registerCommand<LoginCommand>(REMOVE_LOGIN_MOD);
}

}  // namespace kesra::login

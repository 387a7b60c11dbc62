/*
 * Serves three notifications with one command: the starting one builds the panel, proxy and
 * mediator and then registers this command for the load and send ones, whose bodies it hands to
 * the proxy.
 */
#include "modules/revealer/controller/RevealerCommand.h"

#include "modules/revealer/model/RevealerProxy.h"
#include "modules/revealer/view/RevealerMediator.h"
#include "modules/revealer/view/RevealerPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::revealer {

void RevealerCommand::execute(const rt::Notification& note) {
  const auto proxy = rt::facade().retrieveProxy<RevealerProxy>();
  if (note.name == REVEALER_LOAD_RES) {
    if (proxy) proxy->loadRes(note.body);
    return;
  }
  if (note.name == REVEALER_SERVER_DATA) {
    // Without a proxy, or with a body of another type, the request is dropped.
    if (const auto message = note.body.as<MessageVO>(); proxy && message) proxy->sendToServer(message);
    return;
  }
  const auto panel = rt::make<RevealerPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<RevealerProxy>());
  rt::facade().registerMediator(rt::make<RevealerMediator>(RevealerMediator::NAME, panel));
  rt::facade().registerCommand<RevealerCommand>(REVEALER_LOAD_RES);
  rt::facade().registerCommand<RevealerCommand>(REVEALER_SERVER_DATA);
}

}  // namespace kesra::revealer

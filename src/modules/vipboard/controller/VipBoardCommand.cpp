/*
 * Handles two kinds of note in one execute: the request note passes its message body to the proxy,
 * and any other name builds the panel, proxy and mediator and then registers this same class for
 * the request note.
 */
#include "modules/vipboard/controller/VipBoardCommand.h"

#include "modules/vipboard/model/VipBoardProxy.h"
#include "modules/vipboard/view/VipBoardMediator.h"
#include "modules/vipboard/view/VipBoardPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::vipboard {

void VipBoardCommand::execute(const rt::Notification& note) {
  if (note.name == SERVER_DATA) {
    const auto proxy = rt::facade().retrieveProxy(VipBoardProxy::NAME).as<VipBoardProxy>();
    // A note whose body is no message, or that finds no proxy registered, is dropped.
    if (const auto message = note.body.as<MessageVO>(); proxy && message) proxy->send(message);
    return;
  }
  const auto panel = rt::make<VipBoardPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<VipBoardProxy>());
  rt::facade().registerMediator(rt::make<VipBoardMediator>(VipBoardMediator::NAME, panel));
  rt::facade().registerCommand<VipBoardCommand>(SERVER_DATA);
}

}  // namespace kesra::vipboard

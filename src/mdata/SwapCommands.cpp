/*
 * Turns notifications into calls on the network layer. SwapInitCommand must run first, for it
 * registers the other commands and the mediator that later puts SwapProxy in place. The others
 * look the proxy up at each call, so they reach whichever one is registered at that moment.
 */
#include "mdata/SwapCommands.h"

#include "mdata/SwapMediator.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/SwapProxy.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

void SwapInitCommand::execute(const rt::Notification& notification) {
  const auto panel = rt::make<SwapConnectionPanel>();
  notification.body.cast<rt::Container>()->addChild(panel);
  rt::Facade& facade = rt::facade();
  facade.registerCommand<SwapCommand>(SwapNoteStr::SWAP_SEND_COMMAND);
  facade.registerCommand<OpeSocketCommand>(SwapNoteStr::OPE_SOCKET_COMMAND);
  facade.registerCommand<CloseSocketCommand>(SwapNoteStr::CLOSE_SOCKET_COMMAND);
  facade.registerMediator(rt::make<SwapMediator>(panel));
}

void SwapCommand::execute(const rt::Notification& notification) {
  rt::facade().retrieveProxy<SwapProxy>()->sendDataHandler(*notification.body.cast<MessageVO>());
}

void OpeSocketCommand::execute(const rt::Notification& notification) {
  const rt::Value& address = notification.body;
  // The proxy keeps this address for the next connect, closes the present connection and connects
  // again.
  rt::facade().retrieveProxy<SwapProxy>()->opeProxyHandler({rt::toText(address["ip"]), rt::toInt(address["port"])});
}

void CloseSocketCommand::execute(const rt::Notification&) { rt::facade().retrieveProxy<SwapProxy>()->close(); }

}  // namespace kesra

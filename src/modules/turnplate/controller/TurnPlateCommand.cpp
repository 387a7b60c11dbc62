/*
 * Wires the wheel into the facade. The start command registers the proxy, puts the panel into the
 * container it was given, hands that panel to the mediator, and binds both outgoing requests and
 * incoming replies. Requests then travel as notifications whose body is the record to send, and
 * replies end in the proxy.
 */
#include "modules/turnplate/controller/TurnPlateCommand.h"

#include "data/model/activity/ErnieMessages.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/WireMessage.h"
#include "modules/turnplate/model/TurnPlateNote.h"
#include "modules/turnplate/model/business/TurnPlateProxy.h"
#include "modules/turnplate/view/component/TurnPlatePanel.h"
#include "modules/turnplate/view/mediators/TurnPlateMediator.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "ui/basic/ReplyCommand.h"

namespace kesra::turnplate {

void TurnPlateCommand::execute(const rt::Notification& note) {
  // The proxy goes in first, so that it is there before a reply meant for it can be read.
  rt::facade().registerProxy(rt::make<TurnPlateProxy>());
  const auto panel = rt::make<TurnPlatePanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<TurnPlateMediator>(panel));
  rt::facade().registerCommand<TurnPlateSendMsgCommand>(TurnPlateNote::SEND_MESSAGE);
  TurnPlateReceiveMsgCommand::registerMsg();
}

void TurnPlateSendMsgCommand::execute(const rt::Notification& note) {
  const auto request = note.body.cast<MessageVO>();
  // The record is written to its stream before it is sent. The two casts below give null for a
  // record of another kind, which is sent without being logged.
  request->toDataStream();
  wire::send(request);
  if (const auto list = request.as<Msg10297ErnieListMessageVO>()) ValtekDebug::log(list->toString());
  if (const auto spin = request.as<Msg10298ErnieMessageVO>()) ValtekDebug::log(spin->toString());
}

void TurnPlateReceiveMsgCommand::registerMsg() { registerReplyCommands<TurnPlateProxy, Msg20297, Msg20298>(); }

}  // namespace kesra::turnplate

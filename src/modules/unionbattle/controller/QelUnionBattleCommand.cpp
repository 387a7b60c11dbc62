/*
 * Sets up the guild battle and carries its messages both ways. The first command registers the
 * proxy, panel, mediator, reply types and the other two commands. A request is then written and
 * sent by the send command, while a parsed reply goes first to the proxy and then on to the
 * listeners of the second notification.
 */
#include "modules/unionbattle/controller/QelUnionBattleCommand.h"

#include "engine/utils/ValtekDebug.h"
#include "mdata/WireMessage.h"
#include "modules/unionbattle/model/QelUnionBattleProxy.h"
#include "modules/unionbattle/model/UnionBattleNote.h"
#include "modules/unionbattle/view/UnionBattlePanel.h"
#include "modules/unionbattle/view/mediators/QelUnionBattleMediator.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::unionbattle {

void QelUnionBattleCommand::execute(const rt::Notification& note) {
  rt::facade().registerProxy(rt::make<QelUnionBattleProxy>());
  const auto panel = rt::make<UnionBattlePanel>();
  // If the body is no container, the panel is still initialized and given to the mediator, but has
  // no parent.
  if (const auto container = note.body.as<rt::Container>()) container->addChild(panel);
  panel->initialize({});
  rt::facade().registerMediator(rt::make<QelUnionBattleMediator>(panel));
  registerReplies(UnionBattleNote::RECIEVE_MSG);
  rt::facade().registerCommand<QelUnionBattleSendMsgCommand>(UnionBattleNote::SEND_MSG);
  rt::facade().registerCommand<QelUnionBattleRecieveMsgHandlerCommand>(UnionBattleNote::RECIEVE_MSG);
}

void QelUnionBattleSendMsgCommand::execute(const rt::Notification& note) {
  const auto request = note.body.as<MessageVO>();
  if (!request) return;
  // The body has to be written before the send, which takes the same object.
  request->toDataStream();
  wire::send(request);
  // These casts only choose what is logged; the request has already been sent.
  if (const auto turn = request.as<RequestUnionBattleResultMessageVo>()) ValtekDebug::log(turn->toString());
  if (const auto report = request.as<RequestUnionBattleCharInfoMessageVo>()) ValtekDebug::log(report->toString());
}

void QelUnionBattleRecieveMsgHandlerCommand::execute(const rt::Notification& note) {
  const auto proxy = rt::facade().retrieveProxy<QelUnionBattleProxy>();
  std::string handler;
  if (const auto turn = note.body.as<UnionBattleResultMessegeVo>()) {
    handler = "onRecieve_" + std::string(UnionBattleResultMessegeVo::kName);
    // The proxy goes first, so that whoever hears the notification below finds the new turn
    // already stored.
    if (proxy) proxy->onRecieve_MSG_DB2F2C_REQUEST_UNION_BATTLE_RESULT(turn);
  } else if (note.body.as<UnionBattleCharInfoResultMessageVo>()) {
    // The proxy keeps no report.
    handler = "onRecieve_" + std::string(UnionBattleCharInfoResultMessageVo::kName);
  }
  // Sent for every body, even one that matched neither type; the handler name in the log is then
  // empty.
  rt::sendNotification(UnionBattleNote::ON_RECIEVE_MSG, note.body);
  ValtekDebug::log(handler, "ok");
}

}  // namespace kesra::unionbattle

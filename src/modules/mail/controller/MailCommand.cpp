/*
 * Passes two send notifications on to static MailProxy calls and treats any other name as the
 * start, which adds the panel and registers commands, mediator and proxy.
 */
#include "modules/mail/controller/MailCommand.h"

#include "modules/mail/model/MailNote.h"
#include "modules/mail/model/MailProxy.h"
#include "modules/mail/view/MailMediator.h"
#include "modules/mail/view/MailPannel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::mail {

void MailCommand::execute(const rt::Notification& note) {
  // Both send names must return early: their body is a payload, while the start path casts it to a
  // container.
  if (note.name == MailNote::MAIL_RES_SEND) return MailProxy::sendRes(note.body);
  if (note.name == MailNote::MAIL_DATA_SEND) return MailProxy::sendToServer(note.body);
  const auto panel = rt::make<MailPannel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerCommand<MailCommand>(MailNote::MAIL_RES_SEND);
  rt::facade().registerCommand<MailCommand>(MailNote::MAIL_DATA_SEND);
  rt::facade().registerMediator(rt::make<MailMediator>(MailMediator::NAME, panel));
  rt::facade().registerProxy(rt::make<MailProxy>());
}

}  // namespace kesra::mail

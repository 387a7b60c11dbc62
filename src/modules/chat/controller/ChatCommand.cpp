/*
 * One notification starts the chat: the panel made here is shown first and then handed to the
 * mediator, so both work on the same object.
 */
#include "modules/chat/controller/ChatCommand.h"

#include "modules/chat/model/ChatProxy.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::chat {

void ChatCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ChatPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ChatProxy>());
  rt::facade().registerMediator(rt::make<ChatMediator>(panel));
}

}  // namespace kesra::chat

#pragma once

#include <string>

#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

/// The notification under which a module announces a reply or push that its proxy has applied.
template <class Reply>
std::string announcementOf() {
  return std::string("onRecieve_") + Reply::MSG_NAME;
}

/// Reads one kind of reply or push, has the module's proxy apply it (`onRecieve`, with the record or a Ref to it), and
/// announces it with the record as the body. The body is rewound for the message's other readers.
template <class Proxy, class Reply>
class ReplyCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override {
    const auto reply = wire::reply<rt::Ref<Reply>>(note);
    wire::body(note);
    const auto proxy = rt::facade().retrieveProxy<Proxy>();
    if constexpr (requires { proxy->onRecieve(reply); }) {
      proxy->onRecieve(reply);
    } else {
      proxy->onRecieve(*reply);
    }
    ValtekDebug::log(announcementOf<Reply>(), "ok");
    rt::sendNotification(announcementOf<Reply>(), reply);
  }
};

/// From now on each of the replies is read by a ReplyCommand, under the message's own notification.
template <class Proxy, class... Replies>
void registerReplyCommands() {
  (rt::facade().registerCommand<ReplyCommand<Proxy, Replies>>(SwapNoteStr::forMessage(Replies::MSG_ID)), ...);
}

}  // namespace kesra

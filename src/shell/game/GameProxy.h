#pragma once

#include "mdata/WireMessage.h"
#include "res/loading/ResCommand.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::game {

/// The shell's way to the resource pipeline and to the socket.
class GameProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "GameProxy";

  GameProxy() : rt::Proxy(NAME) {}

  void loadStartFiles(const rt::Value& requests) { rt::sendNotification(ResCommand::NAME, requests); }
  void sendDataToSocket(const rt::Ref<MessageVO>& message) { wire::send(message); }
};

}  // namespace kesra::game

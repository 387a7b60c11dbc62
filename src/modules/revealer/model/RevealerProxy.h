#pragma once

#include "mdata/WireMessage.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::revealer {

/// Sends the hunt's loads and requests on.
class RevealerProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "RevealerProxy";

  RevealerProxy() : Proxy(NAME) {}

  void loadRes(const rt::Value& request) const { rt::sendNotification("res_command", request); }
  void sendToServer(const rt::Ref<MessageVO>& message) const { wire::send(message); }
};

}  // namespace kesra::revealer

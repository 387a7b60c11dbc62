#pragma once

#include "mdata/MessageVO.h"
#include "mdata/SwapNoteStr.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::broadcast {

/// The bar's way to files and to the server, which it has not needed yet.
class BroadCastProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "BroadCastProxy";
  BroadCastProxy() : Proxy(NAME) {}

  void loadRes(const rt::Value& request) const { rt::sendNotification("res_command", request); }
  void sendToServer(const rt::Ref<MessageVO>& message) const {
    rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, message);
  }
};

}  // namespace kesra::broadcast

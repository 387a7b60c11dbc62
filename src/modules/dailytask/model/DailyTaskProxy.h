#pragma once

#include "mdata/SwapNoteStr.h"
#include "res/loading/ResCommand.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::dailytask {

/// Sends the module's requests and load requests on; it keeps nothing.
class DailyTaskProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "dailytask_proxy";

  DailyTaskProxy() : Proxy(NAME) {}

  void sendtoServer(const rt::Value& request) { rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, request); }
  void loadRes(const rt::Value& request) { rt::sendNotification(ResCommand::NAME, request); }
};

}  // namespace kesra::dailytask

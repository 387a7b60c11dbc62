#pragma once

#include "mdata/SwapNoteStr.h"
#include "res/loading/ResCommand.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::dailybonus {

/// Sends the sign-in's requests and load requests on; it keeps nothing.
class DailybonusProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "daily_bonus_proxy";

  DailybonusProxy() : Proxy(NAME) {}

  void sendToServer(const rt::Value& request) { rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, request); }
  void sendRes(const rt::Value& request) { rt::sendNotification(ResCommand::NAME, request); }
};

}  // namespace kesra::dailybonus

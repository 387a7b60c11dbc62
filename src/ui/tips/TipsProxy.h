#pragma once

#include "res/loading/ResCommand.h"
#include "runtime/mvc/Notification.h"
#include "runtime/mvc/Proxy.h"

namespace kesra {

/// Hands the tips module's load requests on to the resource pipeline.
class TipsProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "TipsProxy";

  TipsProxy() : rt::Proxy(NAME) {}

  void loadFiles(const rt::Value& requests) { rt::sendNotification(ResCommand::NAME, requests); }
};

}  // namespace kesra

#pragma once

#include "data/model/ModelNote.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Proxy.h"

namespace kesra {

/// The handshake module's way to the socket and to the resource pipeline.
class DataAndResProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "DataAndResProxy";

  DataAndResProxy() : rt::Proxy(NAME) {}

  void sedData(const rt::Ref<MessageVO>& message) { wire::send(message); }
  void loadRes(const rt::Value& requests) { rt::sendNotification(ModelNote::RES_COMMAND, requests); }
};

}  // namespace kesra

#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra {

/// A module's proxy; without a name it is named after its class.
class BasicProxy : public rt::Proxy {
 public:
  explicit BasicProxy(std::string_view name = {}, rt::Value initialData = {}) : Proxy(name, std::move(initialData)) {}

  static void sendCommand(std::string_view name, rt::Value body) { rt::sendNotification(name, std::move(body)); }
};

}  // namespace kesra

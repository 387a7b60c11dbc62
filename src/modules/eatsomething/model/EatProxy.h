#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::eatsomething {

/// Sends the feast's loads on.
class EatProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "EatProxy";

  EatProxy() : Proxy(NAME) {}

  void loadFiles(const rt::Value& requests) const { rt::sendNotification("res_command", requests); }
};

}  // namespace kesra::eatsomething

#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::mail {

/// Holds nothing: it sends the module's requests and load requests on.
class MailProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "mail_proxy";
  MailProxy() : BasicProxy(NAME) {}

  static void sendRes(const rt::Value& request);
  static void sendToServer(const rt::Value& message);
};

}  // namespace kesra::mail

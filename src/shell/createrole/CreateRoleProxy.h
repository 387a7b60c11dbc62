#pragma once

#include "res/loading/ResCommand.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::createrole {

/// The module's way to the resource pipeline.
class CreateRoleProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "CreateRoleProxy";

  CreateRoleProxy() : rt::Proxy(NAME) {}

  void loadFiles(const rt::Value& requests) { rt::sendNotification(ResCommand::NAME, requests); }
};

}  // namespace kesra::createrole

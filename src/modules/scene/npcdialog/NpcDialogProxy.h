#pragma once

#include "res/loading/ResCommand.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::scene {

/// Hands the dialog's load requests to the resource pipeline.
class NpcDialogProxy : public rt::Proxy {
 public:
  static constexpr std::string_view NAME = "NpcDialogProxy";

  NpcDialogProxy() : rt::Proxy(NAME) {}

  void loadFiles(const rt::Value& request) { rt::sendNotification(ResCommand::NAME, request); }
};

}  // namespace kesra::scene

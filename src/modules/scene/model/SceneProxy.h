#pragma once

#include "res/loading/ResCommand.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::scene {

/// The scene module's way to the resource pipeline.
class SceneProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "SceneProxy";

  SceneProxy() : rt::Proxy(NAME) {}

  void loadFiles(const rt::Value& requests) { rt::sendNotification(ResCommand::NAME, requests); }
};

}  // namespace kesra::scene

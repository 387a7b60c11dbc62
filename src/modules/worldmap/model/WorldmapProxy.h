#pragma once

#include "data/model/ModelNote.h"
#include "runtime/mvc/Notification.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::worldmap {

/// The module's way to the resource pipeline. Its state lies in WorldmapUtils and StageUtils.
class WorldmapProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "WorldmapProxy";

  WorldmapProxy() : Proxy(NAME) {}

  void loadFiles(rt::ValueList requests) const { rt::sendNotification(ModelNote::RES_COMMAND, std::move(requests)); }
};

}  // namespace kesra::worldmap

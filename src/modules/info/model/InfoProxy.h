#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::info {

/// Holds nothing: it sends the module's requests and load requests on.
class InfoProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "info_proxy";
  InfoProxy() : BasicProxy(NAME) {}

  static void sendDataToServer(const rt::Value& message);
  static void loadFileRes(const rt::Value& request);
};

}  // namespace kesra::info

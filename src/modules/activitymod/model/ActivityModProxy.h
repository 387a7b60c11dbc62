#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::activitymod {

/// Holds nothing: the module's requests go out through ACTIVITY_SEND_MESSAGE.
class ActivityModProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "ActivityModProxy";

  ActivityModProxy() : BasicProxy(NAME) {}

  void sendServerData() {}
};

}  // namespace kesra::activitymod

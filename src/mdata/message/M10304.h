#pragma once

#include "mdata/WireMessage.h"

namespace kesra {

/// Asks when an activity runs. The reply names its activity, and everybody who waits for one hears all of them.
struct M10304 {
  static rt::Ref<MessageVO> create(int activityID) { return wire::message(10304, 0, activityID); }
};

}  // namespace kesra

#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::dailyactivity {

/// The board keeps nothing of its own.
class DailyActivityProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "DailyActivityProxy";
  DailyActivityProxy() : BasicProxy(NAME) {}
};

}  // namespace kesra::dailyactivity

#pragma once

#include "runtime/mvc/Command.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::activitygold {

/// Starts the gold draw in the pop-up container that the scene gives it.
class ActivityGoldCommand : public rt::Command {
 public:
  static constexpr char ACTIVITYGOLD_INIT_CMD[] = "activitygold_init_cmd";

  void execute(const rt::Notification& note) override;
};

/// Holds nothing.
class ActivityGoldProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "ActivityGoldProxy";
  ActivityGoldProxy() : Proxy(NAME) {}
};

}  // namespace kesra::activitygold

#pragma once

#include "runtime/mvc/Command.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::activitymali {

/// Starts the jump game in the pop-up container that the scene gives it. Its mediator also reads the draw replies of
/// the gold draw.
class ActivityMaliCommand : public rt::Command {
 public:
  static constexpr char ACTIVITYMALI_INIT_COMMAND[] = "activitymali_init_cmd";

  void execute(const rt::Notification& note) override;
};

/// Holds nothing.
class ActivityMaliProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "ActivityMaliProxy";
  ActivityMaliProxy() : Proxy(NAME) {}
};

}  // namespace kesra::activitymali

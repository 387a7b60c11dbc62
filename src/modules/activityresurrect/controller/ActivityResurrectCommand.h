#pragma once

#include "runtime/mvc/Command.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::activityresurrect {

/// Starts the blessing event in the pop-up container that the scene gives it.
class ActivityResurrectCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "activityresurrect_init_cmd";

  void execute(const rt::Notification& note) override;
};

/// Holds nothing and sends nothing.
class ActivityResurrectProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "ActivityResurrectProxy";
  ActivityResurrectProxy() : Proxy(NAME) {}
};

}  // namespace kesra::activityresurrect

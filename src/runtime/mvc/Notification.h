#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {

/// How modules talk to each other without knowing each other.
struct Notification {
  std::string name;
  Value body;
  std::string type;
};

using NotificationHandler = Callback<void(const Notification&)>;

/// Runs every command, mediator and observer of that name at once, in the order of registering. An error ends the
/// delivery and reaches the sender.
void sendNotification(std::string_view name, Value body = {}, std::string_view type = {});

}  // namespace rt

#pragma once

#include "runtime/mvc/Notification.h"

namespace rt {

/// Made anew for each notification of the name that its class is registered under.
class Command : public Object {
 public:
  virtual void execute(const Notification& notification) = 0;
};

}  // namespace rt

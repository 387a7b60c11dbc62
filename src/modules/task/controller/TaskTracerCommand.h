#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::task {

/// Starts the task tracer. Body: its container.
class TaskTracerCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::task

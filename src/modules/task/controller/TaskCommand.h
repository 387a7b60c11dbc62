#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::task {

/// Starts the task module (body: the container of its window), and sends its requests (body: the request).
class TaskCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::task

#pragma once

#include "modules/timedevent/model/TimedEventNote.h"
#include "runtime/mvc/Command.h"

namespace kesra::timedevent {

/// Starts the timed events in their container: the panel, the proxy and the controller, all kept for the life of the
/// app.
class ActivityCommand : public rt::Command {
 public:
  static constexpr const char* ACTIVITY_INIT_COMMAND = TimedEventNote::COMMAND;
  static constexpr const char* NAME = ACTIVITY_INIT_COMMAND;

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::timedevent

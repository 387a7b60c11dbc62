#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::forceswar {

/// Makes the faction war's five windows with their mediators at the scene's start (body: the war's container);
/// removes the mediators and both registrations again on its removal notification.
class ForcesWarCommand : public rt::Command {
 public:
  static constexpr char INIT_CMD[] = "ForcesWarCommand_init_cmd";
  static constexpr char DEL_CMD[] = "ForcesWarCommand_del_cmd";

  void execute(const rt::Notification& note) override;

 private:
  static void start(const rt::Notification& note);
  static void remove();
};

}  // namespace kesra::forceswar

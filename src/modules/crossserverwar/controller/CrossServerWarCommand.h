#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::crossserverwar {

/// Makes the war's eleven windows with their mediators and its proxy at the scene's start (body: the pop-up
/// container); removes the mediators and both registrations again on its removal notification.
class CrossServerWarCommand : public rt::Command {
 public:
  static constexpr char INIT_CMD[] = "CrossServerWarCommand_init_cmd";
  static constexpr char DEL_CMD[] = "CrossServerWarCommand_del_cmd";

  void execute(const rt::Notification& note) override;

 private:
  static void start(const rt::Notification& note);
  static void remove();
};

}  // namespace kesra::crossserverwar

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::sundry {

/// Makes the shop module's windows and their mediators at the scene's start (body: the pop-up container); removes the
/// mediators again on "sundry_del_cmd".
class SundryCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "sundry_init_cmd";
  static constexpr char DELETE_NAME[] = "sundry_del_cmd";

  void execute(const rt::Notification& note) override;

 private:
  static void start(const rt::Notification& note);
  static void remove();
};

}  // namespace kesra::sundry

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::login {

/// Builds and removes the login module.
class LoginCommand : public rt::Command {
 public:
  /// Body: the container.
  static constexpr char LOGIN_INIT_CMD[] = "login_init_cmd";
  static constexpr char REMOVE_LOGIN_MOD[] = "REMOVE_LOGIN_MOD";

  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra::login

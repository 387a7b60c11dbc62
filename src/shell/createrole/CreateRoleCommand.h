#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::createrole {

/// Builds and removes the module in which a new account creates its character.
class CreateRoleCommand : public rt::Command {
 public:
  /// Body: the container.
  static constexpr char CREATEROLE_INIT_COMMAND[] = "CreateRole_init_command";
  static constexpr char REMOVE_CREATE_MOD[] = "REMOVE_CREATE_MOD";

  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra::createrole

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::friends {

/// Puts the friends window, still empty, into its container and registers the module.
class FriendsCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "friends_init_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::friends

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::guild {

/// Puts the guild's panel into its container and registers the module. The guild battle's mediator works on the same
/// panel.
class UnionCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "union_init_cmd";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::guild

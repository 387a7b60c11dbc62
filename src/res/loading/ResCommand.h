#pragma once

#include <string_view>

#include "data/model/ModelNote.h"
#include "runtime/mvc/Command.h"

namespace kesra {

/// Queues the load request that is the body, or each request of a list.
class ResCommand : public rt::Command {
 public:
  static constexpr std::string_view NAME = ModelNote::RES_COMMAND;

  void execute(const rt::Notification& notification) override;
};

/// Sets up the resource module. The body is the app's root container, in which the loading panel goes on top.
class ResInitCommand : public rt::Command {
 public:
  static constexpr std::string_view NAME = "res_init_command";

  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra

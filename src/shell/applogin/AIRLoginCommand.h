#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::applogin {

/// Opens the channel login screen in the container that is the body.
class AIRLoginCommand : public rt::Command {
 public:
  static constexpr std::string_view NAME = "AIRLoginCommand";

  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra::applogin

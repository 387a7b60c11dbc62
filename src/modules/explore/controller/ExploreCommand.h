#pragma once

#include "modules/explore/model/ExploreNote.h"
#include "runtime/mvc/Command.h"

namespace kesra::explore {

/// Starts the treasure hunt in the pop-up container: its panel and its mediator. Nothing else is registered.
class ExploreCommand : public rt::Command {
 public:
  static constexpr const char* NAME = ExploreNote::COMMAND;

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::explore

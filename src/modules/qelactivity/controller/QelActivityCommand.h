#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::qelactivity {

/// Starts the touch builds' activity list. Body: the pop-up container.
class QelActivityCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "QelActivityCommand";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::qelactivity

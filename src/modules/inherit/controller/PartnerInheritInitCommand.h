#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::inherit {

/// Makes the inheritance module on the pop-up container.
class PartnerInheritInitCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "PartnerInheritInitCommand";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::inherit

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::partnerskill {

/// Makes the partner management module on the pop-up container: its proxy, with the store, and its mediator.
class PartnerSkillInitCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "PartnerSkillInitCommand";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::partnerskill

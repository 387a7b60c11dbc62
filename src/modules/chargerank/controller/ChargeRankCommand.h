#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::chargerank {

/// Starts a recharge ranking's module. Body: the pop-up container.
class ChargeRankCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "chargeRank_init_cmd";

  void execute(const rt::Notification& note) override;
};

/// The same for the second recharge ranking.
class ChargeRankTwoCommand : public ChargeRankCommand {
 public:
  static constexpr char NAME[] = "chargeRankTwo_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::chargerank

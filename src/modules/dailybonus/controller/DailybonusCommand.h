#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::dailybonus {

/// Starts the sign-in (body: the pop-up container), and carries its requests and load requests.
class DailybonusCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "dailybonus_init";
  static constexpr char DATA[] = "dailybonus_data";  ///< Body: a request.
  static constexpr char RES[] = "dailybonus_res";    ///< Body: a load request.

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::dailybonus

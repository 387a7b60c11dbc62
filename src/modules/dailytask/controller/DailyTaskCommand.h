#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::dailytask {

/// Starts the daily tasks (body: the pop-up container), and carries their requests and load requests.
class DailyTaskCommand : public rt::Command {
 public:
  static constexpr char DAILYTASK_INIT_CMD[] = "dailytask_init_cmd";
  static constexpr char DAILYTASK_DATA_SEND[] = "dailytask_data_send";  ///< Body: a request.
  static constexpr char DAILYTASK_RES_LOAD[] = "dailytask_res_load";    ///< Body: a load request.
  static constexpr const char* NAME = DAILYTASK_INIT_CMD;

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::dailytask

#pragma once

#include "runtime/mvc/Command.h"

namespace kesra {

/// Starts and ends the tips module.
class TipsCommand : public rt::Command {
 public:
  /// Body: the container for the tips, above every window. It no longer takes pointer input afterwards.
  static constexpr char TIPS_INIT_CMD[] = "tips_init_cmd";
  /// The windows stay.
  static constexpr char TIPS_DEL_CMD[] = "TIPS_DEL_CMD";
  /// Body: a list of ResVO.
  static constexpr char TIPS_LOAD_FILES[] = "tips_load_files";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra

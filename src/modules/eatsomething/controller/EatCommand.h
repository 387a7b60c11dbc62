#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::eatsomething {

/// Starts the feast in the main screen's container, and later loads for it or removes it.
class EatCommand : public rt::Command {
 public:
  static constexpr char EAT_INIT_MODULE[] = "eat_init_module";
  static constexpr char EAT_DEL_MODULE[] = "eat_del_module";
  static constexpr char EAT_LOAD_FILES[] = "eat_load_files";  ///< Body: a list of ResVO.

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::eatsomething

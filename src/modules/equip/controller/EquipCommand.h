#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::equip {

/// Starts the equipment workshop (body: its container), and afterwards relays its requests and its loads.
class EquipCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "equip_module_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::equip

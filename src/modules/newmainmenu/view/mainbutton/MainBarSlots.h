#pragma once

#include <span>
#include <string>

#include "modules/newmainmenu/view/ButtonGate.h"

namespace kesra::newmainmenu {

/// One place on the main bar: a container, and the picture button in it.
struct MainBarSlot {
  std::string_view key, button;
  ButtonGate gate;

  std::string buttonKey() const { return std::string(key) + "." + std::string(button); }
};

/// From right to left.
std::span<const MainBarSlot> mainBarSlots();

}  // namespace kesra::newmainmenu

/*
 * Formats a remaining time for display, in whole seconds rounded down.
 */
#include "modules/newmainmenu/view/CountdownText.h"

#include <fmt/core.h>

#include <cmath>

namespace kesra::newmainmenu {

// 3725900 gives 3725 seconds and so "01:02:05"; zero or less gives "00:00:00".
std::string countdownText(double milliseconds) {
  const double seconds = milliseconds > 0 ? std::floor(milliseconds / 1000) : 0;
  return fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", std::floor(seconds / 3600), std::fmod(std::floor(seconds / 60), 60),
                     std::fmod(seconds, 60));
}

}  // namespace kesra::newmainmenu

#pragma once

#include <string>

namespace kesra::newmainmenu {

/// The whole seconds as "hh:mm:ss". The hours do not wrap.
std::string countdownText(double milliseconds);

}  // namespace kesra::newmainmenu

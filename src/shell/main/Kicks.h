#pragma once

#include "runtime/mvc/Notification.h"

/// Tells the player why the server has ended the visit. The game stays on the screen.
namespace kesra::main::Kicks {

/// By a game master. The connection has closed itself already.
void onKicked();
void onLoggedInElsewhere(const rt::Notification& note);

}  // namespace kesra::main::Kicks

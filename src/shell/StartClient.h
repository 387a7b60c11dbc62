#pragma once

namespace kesra {

/// Puts the client on the running app's stage. All else follows from the loop.
void startClient();

}  // namespace kesra

#pragma once

namespace kesra {

/// Whether the design size's shorter side is above 1000, where hand-set offsets and text sizes are doubled.
bool isLargeScreen();
/// Whether the design width is exactly 1920.
bool isFullHdScreen();

}  // namespace kesra

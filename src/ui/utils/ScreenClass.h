#pragma once

namespace kesra {

/// Whether the design size's shorter side is above 1000, where hand-set offsets and text sizes are doubled.
bool isLargeScreen();
/// Whether the design width is exactly 1920.
bool isFullHdScreen();
/// Whether the design width is above 1600 (1600 itself is not), where the main menu's touch geometry and the fight's
/// result panel are doubled.
bool isWideScreen();
/// 2 on a wide screen, else 1.
inline int wideScale() { return isWideScreen() ? 2 : 1; }

}  // namespace kesra

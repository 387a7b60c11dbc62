#pragma once

namespace kesra {

/// Whether the design size's shorter side is above 1000, where hand-set offsets and text sizes are doubled.
bool isLargeScreen();
/// Whether the design width is exactly 1920.
bool isFullHdScreen();
/// Whether the design width is above 1600 (1600 itself is not), where the main menu's touch geometry and the fight's
/// result panel are doubled.
bool isWideScreen();
/// The size at which the content draws the figures, their shadows and their effects: two and a quarter on a large
/// screen, where every name stands 330 above the feet and the hats reach up to it, three quarters on a design size
/// lower than 600, else 1.
double figureScale();
/// 2 on a wide screen, else 1.
inline int wideScale() { return isWideScreen() ? 2 : 1; }

}  // namespace kesra

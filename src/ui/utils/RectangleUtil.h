#pragma once

#include "runtime/core/Geometry.h"

namespace kesra::RectangleUtil {

/// The sizes that the game is drawn for. Their order settles ties.
inline constexpr rt::Size kDesignSizes[] = {{960, 640}, {1024, 768}, {1136, 640}, {800, 480},
                                            {960, 540}, {1250, 650}, {1920, 1080}};

/// The design size for a screen, centred on it. Width comes first, so the result may overflow at top and bottom.
rt::Rect fit(const rt::Rect& screen);

}  // namespace kesra::RectangleUtil

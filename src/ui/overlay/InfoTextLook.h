#pragma once

#include "runtime/display/Filter.h"

namespace kesra {

/// The black edge that keeps a floating text readable over any scene.
inline constexpr rt::GlowFilter kInfoTextOutline{.color = 0, .blurX = 3, .blurY = 3, .strength = 20, .quality = 2};

}  // namespace kesra

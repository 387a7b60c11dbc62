#pragma once

#include "engine/FZObj.h"

namespace kesra {

/// The room between a tip and the mouse, and between a tip and the edge that it would have passed.
inline constexpr double kTipGap = 10;

/// Pulls a tip back from the right and the bottom edge of the view; nothing holds it at the other two.
inline rt::Point keptInView(rt::Point position, rt::Size size) {
  const auto engine = FZObj::getInstance();
  if (position.x + size.width > engine->stageWidth) position.x = engine->stageWidth - size.width - kTipGap;
  if (position.y + size.height > engine->stageHeight) position.y = engine->stageHeight - size.height - kTipGap;
  return position;
}

}  // namespace kesra

/*
 * Classifies the engine's current stage size by fixed thresholds. Nothing is cached, so each call
 * follows the stage as it is then: at 960x540 the figure scale is 0.75.
 */
#include "ui/utils/ScreenClass.h"

#include <algorithm>

#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"

namespace kesra {

bool isLargeScreen() {
  const auto engine = FZObj::getInstance();
  return std::min(engine->stageWidth, engine->stageHeight) > XMLHelper::WIDTH;
}

double figureScale() {
  constexpr double kLowScreen = 600;
  if (isLargeScreen()) return 2.25;
  return FZObj::getInstance()->stageHeight < kLowScreen ? 0.75 : 1;
}

bool isFullHdScreen() { return FZObj::getInstance()->stageWidth == 1920; }

bool isWideScreen() { return FZObj::getInstance()->stageWidth > 1600; }

}  // namespace kesra

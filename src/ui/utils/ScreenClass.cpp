#include "ui/utils/ScreenClass.h"

#include <algorithm>

#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"

namespace kesra {

bool isLargeScreen() {
  const auto engine = FZObj::getInstance();
  return std::min(engine->stageWidth, engine->stageHeight) > XMLHelper::WIDTH;
}

bool isFullHdScreen() { return FZObj::getInstance()->stageWidth == 1920; }

bool isWideScreen() { return FZObj::getInstance()->stageWidth > 1600; }

}  // namespace kesra

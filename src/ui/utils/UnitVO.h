#pragma once

#include <string>

#include "runtime/core/Value.h"

namespace kesra {

/// What an actor view is built from. The views read `type` and the two lists; the rest is for the code that fills it.
struct UnitVO : rt::Object {
  int type = 0;  ///< 0 shows the actor as drawn, 1 mirrored.
  int row = 0;   ///< In the formation.
  /// The life bar's atlas XML and bitmap; empty for an actor without one.
  rt::ValueList lifeResourceData;
  /// The atlas record, with its members `TextureAtlas` and `nodes`, and the bitmap.
  rt::ValueList resourceData;
  std::string locationName;
  double startX = 0, startY = 0;
  double targetX = 0, targetY = 0;
  double fightX = 0, fightY = 0;
  double blood = 0;
  std::string shadow;
  std::string filekey;
  std::string roleName;
  int bufferNum_DeadLine = 0;
};

}  // namespace kesra

#pragma once

#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

/// One named animation within an actor's strip of frames.
struct AnimationVO : rt::Object {
  int startFrame = 0;  ///< From 0.
  int totalFrame = 0;
  int fps = 20;
  std::string key;  ///< "wait", "move", "win", "dead", "bruise" or a skill id.
  /// The frames at which a hit lands, from 1 within the animation.
  std::vector<std::string> bloodFrame;
};

}  // namespace kesra

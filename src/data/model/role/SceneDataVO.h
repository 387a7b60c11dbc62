#pragma once

#include "runtime/core/Object.h"

namespace kesra {

class Graph;

/// The background layers of the screen that is showing, of which the fight and story screens take snapshots.
struct SceneDataVO : rt::Object {
  int sceneID = 0;
  double moveX = 0;
  rt::Ref<Graph> midCon;
  rt::Ref<Graph> skyCon;
  /// May be empty.
  rt::Ref<Graph> frontCon;
};

}  // namespace kesra

#pragma once

#include "engine/FZObj.h"
#include "engine/display/Graph.h"

namespace kesra {

/// The root of all that is drawn in design coordinates. Its frames drive the engine's loop.
class Game : public Graph {
 protected:
  void onMade() override {
    Graph::onMade();
    FZObj::getInstance()->initAnimationHandler(this);
  }
};

}  // namespace kesra

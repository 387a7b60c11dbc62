#pragma once

#include <vector>

#include "engine/display/Graph.h"

namespace rt {
class Timer;
}

namespace kesra {

/// The arrow at the right edge of a stage that urges an idle player on.
class GO : public Graph {
 public:
  GO();

  /// Loads the arrow, once.
  void initUI();
  /// Blinks every ten seconds until the next press. Does nothing off the stage.
  void startNoMouseDownTime();
  void playEffect();

 private:
  void moveToEdge();
  void stopBlinking();

  bool isInit_ = false;
  std::vector<rt::Ref<rt::Timer>> idleTimers_;
};

}  // namespace kesra

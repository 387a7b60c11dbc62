#pragma once

#include "engine/display/Graph.h"

namespace kesra::game {

/// The bottom panel of the game, and the root of the effect layer.
class GamePanel : public Graph {
 public:
  /// The main module builds itself in here.
  const rt::Ref<Graph> mainCon = rt::make<Graph>();

 protected:
  void onMade() override;
};

}  // namespace kesra::game

#pragma once

#include "engine/display/Graph.h"

namespace kesra {

struct SceneInfoVO;

/// The picture of a scene's name, which shows for a few seconds on entering.
class SceneTitle : public Graph {
 public:
  SceneTitle();

  void setTilte(const SceneInfoVO& scene);
  void playEffect();

 private:
  void present();
};

}  // namespace kesra

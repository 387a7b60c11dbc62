#pragma once

#include "engine/display/Sprite.h"

namespace kesra {

class BaseSceneLayer;
struct SceneInfoVO;
class SceneTitle;

/// What is drawn in front of the figures: the front tiles and the scene's title. Presses pass through it.
class SceneFront : public Sprite {
 public:
  SceneFront();

  void Update(const SceneInfoVO& scene);
  void init();
  void sceneSize(double width, double height);
  void scenePointCenter(rt::Point point, double speed = 10);
  /// Shows the scene's title again, to fade as on entering.
  void playTitle();

  /// Of the tiles.
  double width() const override;
  double height() const override;
  void setWidth(double) override {}
  void setHeight(double) override {}

 private:
  const rt::Ref<BaseSceneLayer> tiles_;
  const rt::Ref<SceneTitle> title_;
};

}  // namespace kesra

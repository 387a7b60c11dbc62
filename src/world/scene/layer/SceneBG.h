#pragma once

#include "engine/display/Sprite.h"

namespace kesra {

class BaseLayer;
class BaseSceneLayer;
struct SceneInfoVO;

/// The scene's background: the sky, the middle picture, and between them a layer for others to fill.
class SceneBG : public Sprite {
 public:
  SceneBG();

  const rt::Ref<BaseLayer>& interlayer() const { return interlayer_; }

  void Update(const SceneInfoVO& scene);
  void init();
  void sceneSize(double width, double height);
  void scenePointCenter(rt::Point point, double speed = 10);

  /// Of the larger picture.
  double width() const override;
  double height() const override;
  void setWidth(double) override {}
  void setHeight(double) override {}

 private:
  const rt::Ref<BaseSceneLayer> sky_;
  const rt::Ref<BaseLayer> interlayer_;
  const rt::Ref<BaseSceneLayer> mid_;
};

}  // namespace kesra
